/*
 * Covers the notices for newly opened features and skills, the advice window and the four settings
 * tabs. Level commands and a skill message bring up the notices, which are partly caught while
 * they pass.
 */
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string shortcuts = "mainUILayer/MainUI(Clone)/rightTop/";

TEST_F(Tour, Unlocking) {
    const std::string notice = "uiLayer/SystemOpenNoticePanel(Clone)";
    calm();
    console("lv 15");
    wait(0.4);
    visitNow("feature-opened", "uiLayer/SystemOpenPanel(Clone)");
    wait(3);
    click(notice + "/NoticeOpen/icon");
    visit("next-feature-large", notice + "/NoticeType2");
    click(notice + "/NoticeType2/Continue");

    console("lv 80");
    // Level 80 can set off celebrations in the same panel that the new skill uses. They have to be
    // gone before the message arrives, or visitNow() could look at one of them instead.
    calm();
    receive(server::skillLearn{24});
    wait(0.4);
    visitNow("new-skill", "uiLayer/SystemOpenPanel(Clone)");
    visit("next-feature", notice);
    wait(3.5);
    click(notice + "/NoticeOpen/icon");
    visit("next-feature-small", notice + "/NoticeType1");
}

TEST_F(Tour, BecomeStronger) {
    const std::string window = "uiLayer/StrengthenPanel(Clone)";
    click(shortcuts + "strengthen");
    click(node(window + "/leftTabSv/Viewport/Content").getChild(1));
    visit("become-stronger", window);
}

TEST_F(Tour, Settings) {
    const std::string window = "uiLayer/SystemSet(Clone)";
    click(shortcuts + "achievement");
    for (int tab = 1; tab <= 4; ++tab) {
        click(fmt::format("{}/toggle{}", window, tab));
        // The second tab is visited with its colour list opened.
        if (tab == 2) click(window + "/pickupView/colour");
        visit(fmt::format("settings-{}", tab), window);
    }
}

} // namespace
} // namespace jade
