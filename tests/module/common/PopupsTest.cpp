/*
 * Drives the shared popups and the appended click listener with simulated input, then reads back
 * the node tree. SetUp builds an image that takes hits, two help buttons and a toggle, and each
 * test shows a popup and checks its text, its place or who receives the next click. tap() presses
 * a point whatever lies there, while click() throws Failure when another node covers its target.
 * Timed and layout changes need wait() or frame() before they can be read.
 */
#include "engine/core/Failure.h"
#include "manager/UIManager.h"
#include "module/common/AppendClick.h"
#include "module/common/CommonTip.h"
#include "module/common/ReconnectionPanel.h"
#include "module/common/TipDecPanel.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

class Popups : public Started {
protected:
    void SetUp() override {
        Started::SetUp();
        build(R"(<Image inset="0" hits="true">
                   <HelpButton name="middle" scale="0.5"/>
                   <HelpButton name="corner" anchor="bottom-right"/>
                   <Toggle name="toggle" pos="0 100"/>
                 </Image>)");
        UIManager::closeTopAllUI();
    }
};

TEST_F(Popups, TheTextPopupBreaksLinesAndHidesAtAnyClick) {
    // The source holds a backslash followed by an n, two characters; the popup has to turn the
    // pair into one line break, as the next expectation reads.
    CommonTip::instance().setText("一\\n二");
    CommonTip::instance().show();
    EXPECT_EQ(text("uiLayer/CommonTip(Clone)/Content/Text"), "一\n二");
    tap({600, 300});
    EXPECT_FALSE(shown("uiLayer/CommonTip(Clone)"));
}

TEST_F(Popups, TheHelpBubbleMovesFromAnchorToAnchorAndStaysOnScreen) {
    // It stands beside its anchor, level with the anchor's middle, and covers none of it.
    TipDecPanel& bubble = TipDecPanel::instance();
    bubble.viewDec(300, "一\\n二", node("**/corner"));
    const Rect corner = node("**/corner").worldRect();
    EXPECT_EQ(bubble.node().worldRect().at({1, 0}), Vec2(corner.min.x, corner.center().y));
    EXPECT_FALSE(bubble.node().worldRect().overlaps(corner));
    EXPECT_EQ(bubble.getSize(), Vec2(300, 47 + 20));

    // An unknown key still opens the bubble, with a message that names the key.
    bubble.viewConfigDec("noSuchKey", node("**/middle"));
    EXPECT_EQ(text("topLayer/TipDecPanel(Clone)"), "没有找到配置:noSuchKey");
    const Rect middle = node("**/middle").worldRect();
    // Here the bubble hangs down to the right of its anchor, by its top left corner; beside the
    // corner button it grew up and to the left.
    EXPECT_EQ(bubble.node().worldRect().at({0, 1}), Vec2(middle.max.x, middle.center().y));
    EXPECT_FALSE(bubble.node().worldRect().overlaps(middle));
    EXPECT_EQ(bubble.node().worldRect().size().x, 100);

    // Twenty line breaks make the bubble too tall to hang from the middle, so it is pushed up
    // until its top edge is at 360, half of the 720 height.
    bubble.viewDec(300, std::string(20, '\n'), node("**/middle"));
    EXPECT_EQ(bubble.node().worldRect().max.y, 360);
}

TEST_F(Popups, TheHelpBubbleStaysBesideItsAnchorWhenTheScreenChangesShape) {
    TipDecPanel& bubble = TipDecPanel::instance();
    bubble.viewDec(300, "一\\n二", node("**/corner"));
    for (const int width : {960, 1600}) {
        setScreen(width, 720);
        frame();
        const Rect corner = node("**/corner").worldRect();
        EXPECT_EQ(bubble.node().worldRect().at({1, 0}), Vec2(corner.min.x, corner.center().y)) << width;
    }
    // A corner that the caller chose holds too.
    bubble.viewDec(300, "一", node("**/middle"));
    // Without this the top left corner would touch the anchor, as for the same button above; the
    // bottom left one must survive the resize.
    bubble.compelSetPivot({0, 0});
    setScreen(1280, 720);
    frame();
    const Rect middle = node("**/middle").worldRect();
    EXPECT_EQ(bubble.node().worldRect().at({0, 0}), Vec2(middle.max.x, middle.center().y));
}

TEST_F(Popups, TheHelpBubbleClosesAtTheNextClickOrInAClosePass) {
    int clicks = 0;
    AppendClick::create(find("**/corner"), "", [&] { ++clicks; });
    TipDecPanel::instance().viewConfigDec("guildBoss", node("**/middle"));
    // The bubble takes this tap although it lands on the button, so the count stays 0. After a
    // close pass the same button is reached and the count becomes 1.
    tap(centerOf("**/corner"));
    EXPECT_FALSE(shown("topLayer/TipDecPanel(Clone)"));
    EXPECT_EQ(clicks, 0);

    TipDecPanel::instance().viewConfigDec("guildBoss", node("**/middle"));
    UIManager::closeTopAllUI();
    click("**/corner");
    EXPECT_FALSE(shown("topLayer/TipDecPanel(Clone)"));
    EXPECT_EQ(clicks, 1);

    // A scene entry or a talk to an NPC closes the window that opened it, and the bubble goes with it.
    TipDecPanel::instance().viewConfigDec("guildBoss", node("**/middle"));
    UIManager::closeAllUI();
    EXPECT_FALSE(shown("topLayer/TipDecPanel(Clone)"));
}

TEST_F(Popups, AnAppendedListenerHearsClicksAndTogglesGoingOn) {
    std::vector<std::string> heard;
    const auto note = [&](const std::string& data) { heard.push_back(data); };
    AppendClick::create(find("**/middle"), "button", note);
    AppendClick::create(find("**/toggle"), "toggle", note);
    // Three clicks give two notes: the last one turns the toggle off, which the listener does not
    // report.
    for (const char* path : {"**/toggle", "**/middle", "**/toggle"}) click(path);
    EXPECT_THAT(heard, ElementsAre("toggle", "button"));
    EXPECT_THROW(AppendClick::create(find("nowhere"), "", note), Failure);
}

TEST_F(Popups, TheReconnectOverlayBlocksAtOnceButShowsOnlyAfterThreeSeconds) {
    ReconnectionPanel& overlay = ReconnectionPanel::instance();
    overlay.show();
    wait(1);
    overlay.hide();
    wait(1);
    overlay.show();
    // The first showing must not count towards the second: 1 + 1 + 2.9 seconds have passed since
    // it began, yet the node is still hidden. Another 0.2 makes 3.1 since the second show, past
    // the limit.
    wait(2.9);
    EXPECT_THROW(click("**/middle"), Failure);
    EXPECT_FALSE(shown("topLayer/ReconnectionPanel(Clone)/node"));
    wait(0.2);
    click("topLayer/ReconnectionPanel(Clone)/node/cancel");
    EXPECT_FALSE(overlay.GetActive());
}

} // namespace
} // namespace jade
