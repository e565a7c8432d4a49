/*
 * Drives one window holding the widgets, described in gallery.xml, through pointer, wheel and
 * keys, and checks state, layout and callbacks. Callbacks made by note append words to a shared
 * list, and heard hands that list over and empties it, so each check sees only what happened since
 * the last one. Further tests build small windows of their own to see that findFlaws reports
 * faulty layouts and passes sound ones. Positions are mostly taken from live rectangles, so the
 * layout has to be current before a point is computed.
 */
#include "component/Widgets.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Eventer.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "harness/Flaws.h"
#include "manager/UIManager.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

/// Every widget in one window. With JADEGATE_SHOTS naming a folder, the picture is saved there.
class Gallery : public ClientTest {
protected:
    // The UI manager is started before the window is built, and the frame lays it out so that the
    // first test action finds valid rectangles. The XML is looked for beside this source file, and
    // value() throws if it could not be read.
    void SetUp() override {
        UIManager::init();
        window_ = build(files::read(std::filesystem::path(__FILE__).replace_filename("gallery.xml")).value());
        frame();
    }

    template <class T>
    T& widget(const std::string& path) {
        return window_->find<T>(path);
    }
    // The callback holds a pointer to the fixture and its own copy of the word, so it may outlive
    // the string it was made from.
    Callback<> note(std::string word) {
        return [this, word] { heard_.push_back(word); };
    }
    // Taking the list leaves an empty one behind, so a second call without new events returns
    // nothing.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    Ref<Node> window_;
    std::vector<std::string> heard_;
};

TEST_F(Gallery, EveryControlWorksThroughThePointerAndTheKeys) {
    click("**/tab2");
    click("**/check");
    click("**/radio1");
    // Choosing the second radio button switches off the first, which is checked below.
    click("**/radio2");
    // The drag ends 40 above the slider's centre, so the handle has to follow sideways movement
    // even when the pointer leaves the track.
    drag(centerOf("**/slider/Handle"), centerOf("**/slider") + Vec2(66, 40));
    click("**/field");
    Keyboard::instance().type("玉门关外x");
    // Removes the x again, leaving the four characters expected below.
    key(Key::Backspace, true);
    click("**/choice");
    click("**/choice/**/Item2");
    Input::instance().wheel(centerOf("**/slots"), {0, -1});
    frame();

    EXPECT_TRUE(shown("**/tab2/Checkmark"));
    EXPECT_TRUE(widget<Toggle>("check").isOn());
    EXPECT_FALSE(widget<Toggle>("radio1").isOn());
    EXPECT_EQ(widget<Slider>("slider").value(), 8);
    EXPECT_EQ(text("**/field"), "玉门关外");
    EXPECT_EQ(text("**/choice"), "法师");
    EXPECT_EQ(widget<ScrollView>("slots").content().anchoredPosition().y, 60);
    // Checked after all the input, so the states reached by it, not just the initial ones, have to
    // be free of flaws.
    EXPECT_THAT(findFlaws(*window_), IsEmpty());

    const Bitmap screen = picture();
    // The corner stays black because nothing is drawn there, while the middle of the screen must
    // show something.
    EXPECT_EQ(screen.at(5, 5), 0xff000000);
    EXPECT_NE(screen.at(640, 360), 0xff000000);
    if (const char* folder = std::getenv("JADEGATE_SHOTS"))
        shot(std::filesystem::path(folder) / "gallery.png");
}

TEST_F(Gallery, GreyInteractableAndTakingHitsAreThreeThings) {
    for (const char* name : {"ok", "more", "locked", "greyed"})
        widget<Button>(std::string("buttons/") + name).setClick(note(name));
    widget<Image>("buttons/more").takesHits = false;

    // Tapping by position suits controls that are meant not to answer, whereas a click by path
    // throws when its target is covered.
    for (const char* path : {"**/ok", "**/more", "**/locked", "**/greyed"}) tap(centerOf(path));
    // The greyed button still reports its click: looking grey does not switch a button off.
    EXPECT_THAT(heard(), ElementsAre("ok", "greyed"));

    // A click needs press and release on the same button, so neither of these two hears one.
    press(centerOf("**/ok"));
    release(centerOf("**/greyed"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Gallery, TogglesTellOfChangesOnlyAndAGroupKeepsOneOn) {
    for (const std::string name : {"tab1", "tab2"})
        widget<Toggle>(name).setClick(
            [this, name](bool on) { heard_.push_back(name + (on ? " on" : " off")); });

    widget<Toggle>("tab1").setIsOn(true);
    // The toggle is already on, so this second call reports nothing.
    widget<Toggle>("tab1").setIsOn(true);
    click("**/tab1");
    click("**/tab2");
    // In a group that keeps one on, clicking the lit tab1 changes nothing. Clicking tab2 then
    // reports the tab that goes off before the one that comes on.
    EXPECT_THAT(heard(), ElementsAre("tab1 on", "tab1 off", "tab2 on"));

    // The group still switches tab2 off, but neither toggle tells of it.
    widget<Toggle>("tab1").setIsOnWithoutNotify(true);
    EXPECT_FALSE(widget<Toggle>("tab2").isOn());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Gallery, DraggingAListScrollsItWithoutAClickCoastsAndSpringsBack) {
    auto& list = widget<ScrollView>("list");
    widget<Button>("list/Viewport/Content/3/take").setClick(note("take"));
    const Vec2 start = centerOf("**/3/take");

    drag(start, start + Vec2(0, 100));
    const float released = list.content().anchoredPosition().y;
    // The tolerance leaves room for the distance that the pointer travels before a drag is
    // recognised.
    EXPECT_NEAR(released, 100, 20);
    wait(0.3);
    // The list goes on moving after the release, by more than 40 within 0.3 seconds.
    EXPECT_GT(list.content().anchoredPosition().y, released + 40);
    // The drag began on a button, and its release must not count as a click there.
    EXPECT_THAT(heard(), IsEmpty());

    list.scrollToTop();
    drag(start, start - Vec2(0, 100));
    // Pulling down at the top moves the content past its edge, hence the negative position. Once
    // released it returns to exactly 0.
    EXPECT_LT(list.content().anchoredPosition().y, -20);
    wait(1);
    EXPECT_EQ(list.content().anchoredPosition().y, 0);

    EXPECT_THROW(click("**/6/take"), Failure); // Under the mask.
    reveal("**/12/take");
    // The normalized position is 1 at the top and 0 at the bottom, so showing row 12 means
    // scrolling to the end.
    EXPECT_NEAR(list.normalizedPosition().y, 0, 0.03);

    list.scrollToTop();
    // The frame moves the handle back to the top before its centre is read as the start of the
    // drag.
    frame();
    const Vec2 handle = centerOf("**/list/**/Handle");
    drag(handle, handle - Vec2(0, 60));
    // Dragging the handle down moves towards the end of the list, the opposite of dragging the
    // content: 60 units use up about a third of the way.
    EXPECT_NEAR(list.normalizedPosition().y, 0.68, 0.05);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Gallery, LayoutSkipsHiddenChildrenAndFollowsItsText) {
    const auto gapBeforeMore = [&] {
        return node("**/more").worldRect().min.x - node("**/ok").worldRect().max.x;
    };
    EXPECT_EQ(gapBeforeMore(), 8);
    widget<LinearLayoutGroup>("buttons").spacing = -10;
    node("**/buttons/hidden").SetActive(true);
    // With the hidden child shown between the two buttons, the gap is its width plus two spacings:
    // 140 - 20 = 120. While hidden it added neither width nor spacing.
    EXPECT_EQ(gapBeforeMore(), 120);

    const float twoLines = node("**/note").getSize().y;
    widget<Text>("note/words").setText("一行");
    // Going from two lines to one must shrink the note by about one line, which is the height of
    // the words now.
    EXPECT_NEAR(twoLines - node("**/note").getSize().y, node("**/words").getSize().y, 4);
    // Slot 6 lies straight below slot 1, so a row holds five, and rows are 86 apart.
    EXPECT_EQ(centerOf("**/slots/**/6"), centerOf("**/slots/**/1") - Vec2(0, 86));
}

TEST_F(Gallery, TwoFingersKeepToTheNodesThatTheyPressed) {
    for (const std::string name : {"ok", "more"}) {
        Node& button = widget<Node>("buttons/" + name);
        // The lambda drops whatever arguments the event brings, so the same kind of note serves
        // clicks and pointer events.
        Eventer::add(button, Eventer::PointerUp, [up = note(name + " up")] { up(); });
        Eventer::add(button, Eventer::BeginDrag, [begin = note(name + " drags")] { begin(); });
    }
    press(centerOf("**/ok"), 1);
    press(centerOf("**/more"), 2);
    // Finger 1 leaves its button far behind, yet the drag and the later release still go to ok,
    // where it was pressed. Finger 2 is released in between and must not disturb it.
    move({0, -300}, 1);
    EXPECT_EQ(Input::instance().touches().size(), 2u);
    release(centerOf("**/more"), 2);
    release({0, -300}, 1);
    EXPECT_THAT(heard(), ElementsAre("ok drags", "more up", "ok up"));
    EXPECT_THAT(Input::instance().touches(), IsEmpty());
}

TEST_F(Gallery, ACanvasOfAHigherOrderIsHitFirstAndAButtonMayDestroyItsWindow) {
    build(R"(<Area name="cover" inset="0"/>)", "Cover");
    // The cover fills the screen in a window built later, so it takes the hit and the click by
    // path fails.
    EXPECT_THROW(click("**/ok"), Failure);

    window_->addComponent<Canvas>().sortingOrder = 1;
    // The handler destroys the button that is calling it, so the click has to finish without
    // touching the node again.
    widget<Button>("buttons/ok").setClick([this] { window_->destroy(); });
    click("**/ok");
    EXPECT_FALSE(find("**/ok"));
}

TEST_F(Gallery, TheInspectionFindsOverflowingTextsAndCoveredControls) {
    // The rules of breaking leave the last character alone in a box that could take the one before it too.
    const Node& broken = build(R"(<Node>
                                    <Text name="long" size="40 24" text="一句太长的话"/>
                                    <Text name="alone" size="50 100" wrap="true" text="一二三，四"/>
                                    <Text name="kept" size="80 100" wrap="true" text="一二三四五"/>
                                    <Button name="under"/>
                                    <Panel size="200" hits="true"/>
                                  </Node>)",
                               "Broken");
    EXPECT_THAT(findFlaws(broken), ElementsAre(HasSubstr("overflows"), HasSubstr("leaves \"四\" alone"),
                                               HasSubstr("under is covered")));
}

TEST_F(Gallery, TheInspectionFindsARowTooWideForItsListOrUnderItsThumb) {
    // The first list's bar keeps its lane, but one row was made for the whole width, and another hangs a mark
    // over its corner, where the viewport cuts it; the second lays its viewport under its own bar.
    const Node& lists = build(R"(<Node>
                                   <ScrollList name="sized" anchor="left" size="300 200">
                                     <Node name="fits" size="* 80"/>
                                     <Node name="wide" size="300 80"/>
                                     <Node name="marked" size="* 80">
                                       <Image name="dot" solid="true" anchor="top-right" pos="5 -10" size="18"/>
                                     </Node>
                                     <Node size="* 80" repeat="2"/>
                                   </ScrollList>
                                   <Node name="own" anchor="right" size="300 200">
                                     <scroll content="Viewport/Content"/>
                                     <Node name="Viewport" inset="0"><mask/>
                                       <Column name="Content" anchor="top" size="* 0" fit="vertical">
                                         <Node name="row" size="* 300"/>
                                       </Column>
                                     </Node>
                                     <Node anchor="right" size="6 *"><scrollbar/><Image name="Handle" solid="true" inset="0"/></Node>
                                   </Node>
                                 </Node>)",
                              "Lists");
    frame();
    EXPECT_THAT(findFlaws(lists),
                ElementsAre(HasSubstr("sized/Viewport/Content/wide reaches past"),
                            HasSubstr("sized/Viewport/Content/marked/dot is cut by its list's viewport"),
                            HasSubstr("own/Viewport/Content/row lies under its list's thumb")));
}

TEST_F(Gallery, ASkeletonPlaysANamedAnimationToItsEnd) {
    const auto texture = std::make_shared<Texture>(Bitmap(8, 8));
    std::vector<SpritePtr> sheet;
    // The part of a name before the slash is the animation and the number after it the frame, so
    // idle and open share one sheet.
    for (const char* name : {"idle/0", "open/0", "open/1", "open/2"})
        sheet.push_back(std::make_shared<Sprite>(Sprite{.texture = texture, .name = name}));
    auto& gate = window_->createChild("gate").addComponent<SkeletonGraphic>();
    gate.setSheet(std::make_shared<std::vector<SpritePtr>>(sheet));

    gate.play("open", false, note("opened"));
    wait(0.25);
    // Frames count within the animation, so 2 is the last of open. It is showing but has not run
    // its time, and the end is not reported yet.
    EXPECT_EQ(gate.frame(), 2);
    EXPECT_THAT(heard(), IsEmpty());
    wait(1);
    // Without looping the last frame stays, and the end is reported once however long the wait
    // goes on.
    EXPECT_EQ(gate.frame(), 2);
    EXPECT_THAT(heard(), ElementsAre("opened"));
}

} // namespace
} // namespace jade
