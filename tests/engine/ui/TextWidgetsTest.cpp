/*
 * Runs a form of text widgets inside a real window and checks what the user would see: pixels,
 * field contents, carets and callbacks. The fixture serves the form from memory on top of the
 * package files, puts it on a canvas and runs a frame so that rectangles are valid before any
 * click. Input goes through the same Input and Keyboard objects for all widgets, so focus moves
 * from one to the next as it would on screen. Most tests act first and then compare the list of
 * reported changes or the shown text.
 */
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/FileSource.h"
#include "engine/io/Resources.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;

// The colour tags are written with &lt; so that XML passes them on as text for the markup parser.
// The story stands above the name field, and one test relies on its growth pushing that field
// down.
constexpr std::string_view form = R"(
<Window title="文字" size="640 680">
  <Column name="form" inset="24 52 24 24" align="top-left">
    <Text name="sign" font="title" fontSize="60" color="#0000ff" outline="#00ff00"
          text="蓝&lt;color=#ff0000>红&lt;/color>"/>
    <Text name="story" style="paragraph" size="* 0" fit="vertical" text="一行"/>
    <InputField name="name" limit="6" placeholder="请输入名字"/>
    <InputField name="count" digits="true" size="120 44" align="center"/>
    <InputField name="secret" password="true" text="abc"/>
    <InputArea name="notice" size="124 68"/>
    <Dropdown name="job" options="战士|法师|道士"/>
    <Button name="ok" text="确 定"/>
  </Column>
</Window>)";

class TextWidgets : public testing::Test {
protected:
    TextWidgets() {
        // The stepped clock has to be in place before the first frame runs.
        context.emplace<Clock, SteppedClock>();
        const auto files = std::make_shared<MemorySource>(FileSource::package());
        files->files["form.xml"] = form;
        // The source is set before instantiate, which looks the form up by name in it.
        Resources::instance().setSource(files);
        window = Templates::instance().instantiate("form");
        Canvas::create("Canvas").addChild(*window);
        runFrame();
    }

    template <class T = Node>
    T& find(std::string_view path) {
        return window->find<T>(fmt::format("form/{}", path));
    }
    // Both events arrive before the frame, so a click is complete by the time the widgets update.
    void click(Vec2 point) {
        Input::instance().pointerDown(point);
        Input::instance().pointerUp(point);
        runFrame();
    }
    void click(std::string_view path) { click(find(path).worldRect().center()); }
    void type(std::string_view text) { Keyboard::instance().type(text); }
    /// Holds the keys down in order, then lets go of them.
    void press(std::initializer_list<Key> keys) {
        // Modifiers come first in the list, so they are already down when the key they change
        // arrives.
        for (const Key key : keys) Keyboard::instance().keyDown(key);
        for (const Key key : keys) Keyboard::instance().keyUp(key);
    }
    Bitmap picture() {
        DrawList list;
        drawFrame(list);
        Renderer renderer(1280, 720);
        renderer.draw(list);
        return renderer.picture();
    }
    // Counts only opaque pixels of exactly this colour, so blended edges are left out and the
    // tests compare against a modest minimum or zero.
    std::ptrdiff_t pixelsOf(std::uint32_t rgb) {
        return std::ranges::count(picture().pixels, 0xff000000 | rgb);
    }
    // The parent of the text node is the window through which a scrolled text is seen, so a caret
    // outside it would be hidden.
    bool showsCaret(InputField& field) {
        return field.find("Text")->parent()->worldRect().contains(field.caretRect().center());
    }

    Context context;
    Ref<Node> window;
};

TEST_F(TextWidgets, ASpanReplacesTheColourAndTheOutlineKeepsItsOwn) {
    EXPECT_GT(pixelsOf(0x0000ff), 300);
    EXPECT_GT(pixelsOf(0xff0000), 300);
    EXPECT_GT(pixelsOf(0x00ff00), 300);
    find<Text>("sign").setColor(Color::rgb(0xff00ff));
    // The widget's own colour is replaced everywhere outside the span, so no blue may be left.
    EXPECT_EQ(pixelsOf(0x0000ff), 0);
    EXPECT_GT(pixelsOf(0xff00ff), 300);
}

TEST_F(TextWidgets, OnlyANewTextMovesWhatIsLaidOutAfterIt) {
    const float before = find("name").getPos().y;
    find<Text>("story").setText("一行");
    // Setting the same text again must not even ask for a layout.
    EXPECT_FALSE(window->needsLayout());
    find<Text>("story").setText("一行\n两行");
    runFrame();
    // Y points upwards, so the field's position falls by the height of the added line.
    EXPECT_EQ(before - find("name").getPos().y, 28);
}

TEST_F(TextWidgets, AShortTextAfterALongOneGivesBackTheLongOnesRoom) {
    const auto heapWith = [&](std::string text) {
        find<Text>("story").setText(std::move(text));
        runFrame();
        DrawList list;
        drawFrame(list);
        // Read while the draw list is still alive, so all three measurements include one and can
        // be compared.
        return Device::heapInUse();
    };
    const std::size_t before = heapWith("一行");
    heapWith(std::string(3000, 'W'));
    // The 16 KiB allow for small leftovers, far less than 3000 letters with their quads would
    // keep.
    EXPECT_LT(heapWith("一行"), before + 16 * 1024);
}

TEST_F(TextWidgets, AFieldIsEditedWithKeysAndClipboardUpToItsLimit) {
    auto& field = find<InputField>("name");
    std::vector<std::string> heard;
    field.setValueChanged([&](const std::string& text) { heard.push_back(text); });
    field.setEndEdit([&] { heard.push_back("end"); });

    click("name");
    // Text typed in one go is reported once, not letter by letter.
    type("张a三");
    EXPECT_FALSE(find("name/Placeholder").GetActive());
    // Left puts the caret before 三, so Backspace removes the a. Shift with End then selects 三, the
    // cut leaves 张, and pasting at the start gives 三张.
    press({Key::Left});
    press({Key::Backspace});
    press({Key::Shift, Key::End});
    press({Key::Control, Key('x')});
    press({Key::Home});
    press({Key::Control, Key('v')});
    // The line break is dropped, and with two characters present the limit of 6 leaves room for
    // 一二三四 only. The 七 after it changes nothing and so is not reported.
    type("一\n二三四五六");
    type("七");
    press({Key::Return});
    // Return has ended the edit, so this reaches no field.
    type("八");
    EXPECT_THAT(heard, ElementsAre("张a三", "张三", "张", "三张", "三一二三四张", "end"));
}

TEST_F(TextWidgets, DraggingSelectsAndAPressElsewhereEndsTheEdit) {
    auto& field = find<InputField>("name");
    field.setText("一二三四");
    int ends = 0;
    field.setEndEdit([&] { ++ends; });
    const Vec2 start = find("name/Text").worldRect().at({0, 0.5f});
    // The press at 18 is nearest to the gap after 一 and the release at 63 to the gap after 三, so
    // 二三 is selected and the typed dash replaces it.
    Input::instance().pointerDown(start + Vec2(18, 0));
    Input::instance().pointerUp(start + Vec2(63, 0));
    type("-");
    EXPECT_EQ(field.text(), "一-四");

    click("count");
    // The count field takes digits only, so the letter and the dash are lost.
    type("1a-2");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(find<InputField>("count").text(), "12");
}

TEST_F(TextWidgets, ACompositionIsShownInPlaceButIsNotYetText) {
    auto& field = find<InputField>("name");
    click("name");
    type("我们");
    press({Key::Left});
    Keyboard::instance().compose("ni hao", 6);
    // While a composition is open, Backspace belongs to it and must not delete 我 from the field.
    press({Key::Backspace});
    EXPECT_EQ(find<Text>("name/Text").text(), "我ni hao们");
    EXPECT_EQ(field.text(), "我们");
    // Committed text takes the composition's place at the caret, between the two characters.
    type("你好");
    EXPECT_EQ(find<Text>("name/Text").text(), "我你好们");
}

TEST_F(TextWidgets, APasswordIsNeitherShownNorCopied) {
    click("secret");
    press({Key::Control, Key('a')});
    press({Key::Control, Key('c')});
    EXPECT_EQ(find<Text>("secret/Text").text(), "•••");
    EXPECT_EQ(Keyboard::instance().readClipboard(), "");
}

TEST_F(TextWidgets, LongTextScrollsToKeepTheCaretInView) {
    // One field scrolls sideways and the other downwards. The area comes last because the Return
    // after the loop goes to whichever field has the focus.
    for (const std::string_view name : {"count", "notice"}) {
        auto& field = find<InputField>(name);
        click(name);
        type(std::string(60, '8'));
        EXPECT_TRUE(showsCaret(field)) << name;
        press({Key::Home});
        // Home reaches the start of a line only, so in the area nine steps up are needed to be
        // sure of the first one. The 1 typed next proves that the caret stands before all the
        // eights.
        for (int line = 0; line < 9; ++line) press({Key::Up});
        EXPECT_TRUE(showsCaret(field)) << name;
        type("1");
        EXPECT_TRUE(field.text().starts_with("18")) << name;
    }
    press({Key::Return});
    EXPECT_TRUE(find<InputField>("notice").text().starts_with("1\n8"));
}

TEST_F(TextWidgets, ADropdownReportsAChoiceAndSwallowsTheClickThatClosesIt) {
    std::vector<int> heard;
    find<Dropdown>("job").setClick([&](int index) { heard.push_back(index); });
    click("job");
    // Items count from 0, so Item2 is the third option, 道士.
    click("job/List/Viewport/Content/Item2");
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(find<Text>("job/Label").text(), "道士");
    EXPECT_FALSE(find("job/List").isShown());

    click("job");
    click("name");
    EXPECT_FALSE(find("job/List").isShown());
    // The click that closes the list does not reach the field under it.
    EXPECT_FALSE(find<InputField>("name").isFocused());

    find<Dropdown>("job").setOptions(std::vector<std::string>(40, "很多"));
    click("job");
    const Rect list = find("job/List").worldRect();
    // Forty options would run off the screen, and the list equals its own intersection with the
    // stage only if it lies wholly inside.
    EXPECT_EQ(list.intersection(Stage::instance().root().rect()), list);
    window->SetActive(false);
    EXPECT_FALSE(find("job/List").GetActive());
    // Neither closing the list nor replacing the options counts as a choice.
    EXPECT_THAT(heard, ElementsAre(2));
}

} // namespace
} // namespace jade
