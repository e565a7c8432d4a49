/*
 * Gives a levelled hero what each growth window needs and visits the window once its button has
 * been used. Every test begins with console lines and a wait, so that their results can arrive
 * before the menus are opened. The title collection depends on a rank won earlier in the same
 * test, and the medal page is reached from the achievements window after a reward is taken.
 */
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string menu = "**/MainUIFunc(Clone)";

TEST_F(Tour, ExploitTitles) {
    for (const char* line : {"lv 80", "exploit 250000"}) console(line);
    wait(1);
    click(menu + "/left/equip/btnEquip");
    click(menu + "/equipBranch/chenghao");
    click("uiLayer/TitlePanel(Clone)/btnUpgrade");
    settle();
    visit("exploit-titles", "uiLayer/TitlePanel(Clone)");
}

/// The hero gives enough to the red-packet war for its first rank, and wears the title that the rank brings.
TEST_F(Tour, TitleCollection) {
    for (const char* line : {"lv 80", "vip 3", "gold 60000"}) console(line);
    wait(1);
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/redEnvelope");
    settle();
    // The 55000 stays within the 60000 gold granted above. The rank is checked right after the
    // gift, because the title chosen further down comes with it.
    type("uiLayer/Glory(Clone)/InputBox", "55000");
    click("uiLayer/Glory(Clone)/Redenvelope");
    settle();
    EXPECT_EQ(text("uiLayer/Glory(Clone)/txtRank"), "您的排行：1");
    click("uiLayer/RedWar(Clone)/Close");
    click(menu + "/**/btnRole");
    click("uiLayer/RolePanle(Clone)/**/btnTitle");
    settle();
    const std::string collection = "uiLayer/TitleSystemPanel(Clone)";
    // The title is found by its node name and not by its place in the list, so a change in the
    // order of titles does not matter here.
    click(collection + "/titleList/Viewport/Content/chenghao_2/imgTitle");
    click(collection + "/btnShow");
    settle();
    visit("title-collection", collection);
}

TEST_F(Tour, WarGods) {
    for (const char* line : {"lv 80", "vip 2"}) console(line);
    wait(1);
    click(menu + "/**/btnMars");
    click("uiLayer/MarsView(Clone)/SummonMars");
    wait(2);
    visit("war-gods", "uiLayer/MarsView(Clone)");
}

TEST_F(Tour, BossHandbook) {
    for (const char* line : {"lv 80", "tujian"}) console(line);
    wait(4);
    click(menu + "/**/btnIllustrated");
    settle();
    click("uiLayer/IllustratedPanel(Clone)/itemList/#1/btnAction");
    settle();
    visit("boss-handbook", "uiLayer/IllustratedPanel(Clone)");
}

TEST_F(Tour, Achievements) {
    for (const char* line : {"lv 80", "achieve 104", "achieve 201"}) console(line);
    wait(4);
    click(menu + "/**/btnSocial");
    click(menu + "/**/socialBranch/achievement");
    settle();
    const std::string window = "uiLayer/AchievementPanel(Clone)";
    // Visited before btnTake, so that the list is seen with its first reward not yet taken.
    visit("achievements", window);
    click(window + "/**/achList/Viewport/Content/#1/btnTake");
    click(window + "/medal");
    click(window + "/**/Upgrade");
    settle();
    visit("medal", window);
}

} // namespace
} // namespace jade
