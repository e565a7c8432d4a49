/*
 * Plays four ways of growing stronger through the real windows, with the practice server
 * answering. Console commands give the hero what a test needs, clicks walk through the menu, and
 * settle comes before a look at the result so that the server's answer has arrived. The checks
 * read mostly what the player sees, and in places the client's store or the server's own role.
 */
#include "component/Widgets.h"
#include "practice/features/World.h"
#include "store/AchieveManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string menu = "**/MainUIFunc(Clone)";

/// Titles, war gods, the handbook and achievements as a player meets them on the practice server.
class GrowthShow : public OnPracticeServer {
protected:
    // The base class goes first, since the console and the features need a hero who is already in
    // the world. Level 80 holds for all the tests below.
    void SetUp() override {
        OnPracticeServer::SetUp();
        openAllFeatures();
        console("lv 80");
        settle();
    }
};

// The upgrade costs the 3000 on the bar, so 4000 points leave 1000 towards the next step's 210000.
// The second press cannot be paid and only brings a notice.
TEST_F(GrowthShow, ExploitPointsRaiseTheTitle) {
    console("exploit 4000");
    click(menu + "/left/equip/btnEquip");
    click(menu + "/equipBranch/chenghao");
    settle();
    const std::string ladder = "uiLayer/TitlePanel(Clone)";
    EXPECT_EQ(text(ladder + "/progressBar/txtProgress"), "4000/3000");
    click(ladder + "/btnUpgrade");
    settle();
    EXPECT_EQ(text(ladder + "/txtNowName"), "<color=#01f439>★一阶池天★</color>");
    EXPECT_EQ(text(ladder + "/progressBar/txtProgress"), "1000/210000");
    click(ladder + "/btnUpgrade");
    settle();
    EXPECT_THAT(toasts(), Contains("功勋不足"));
}

TEST_F(GrowthShow, ASpecialTitleIsWornAndTakenOff) {
    click(menu + "/**/btnRole");
    settle();
    click("uiLayer/RolePanle(Clone)/**/btnTitle");
    settle();
    const std::string collection = "uiLayer/TitleSystemPanel(Clone)";
    const std::string list = collection + "/titleList/Viewport/Content";
    // Earned by playing in the server's first week, at the level at which titles open.
    click(list + "/chenghao_21/imgTitle");
    // One button wears the title and takes it off. Its label names what the next press will do, so
    // it reads "hide" while the title is shown.
    click(collection + "/btnShow");
    settle();
    EXPECT_EQ(text(collection + "/btnShow"), "隐  藏");
    click(collection + "/btnShow");
    settle();
    EXPECT_EQ(text(collection + "/btnShow"), "显  示");
}

TEST_F(GrowthShow, AWarGodFightsAndItsChargeComesBack) {
    click(menu + "/**/btnMars");
    settle();
    const std::string mars = "uiLayer/MarsView(Clone)";
    EXPECT_EQ(text(mars + "/sumTime"), "剩余召唤次数：3");
    click(mars + "/SummonMars");
    settle();
    EXPECT_EQ(text(mars + "/sumTime"), "剩余召唤次数：2");
    EXPECT_TRUE(shown(mars + "/chuzhan"));
    EXPECT_EQ(text(mars + "/SummonMars/txtSummonMars"), "已召唤");
    // Long enough for the spent charge to return, which takes the count from 2 back to 3.
    wait(62);
    settle();
    EXPECT_EQ(text(mars + "/sumTime"), "剩余召唤次数：3");
}

TEST_F(GrowthShow, AHandbookEntryIsActivatedRaisedAndLeadsToItsBoss) {
    console("tujian");
    settle();
    click(menu + "/**/btnIllustrated");
    settle();
    const std::string first = "uiLayer/IllustratedPanel(Clone)/itemList/#1";
    EXPECT_EQ(text(first + "/btnAction"), "激 活");
    click(first + "/btnAction");
    settle();
    EXPECT_EQ(text(first + "/stageGroup/txtStage"), "1阶");
    // The button that activated the entry now raises it: the stage stays within reach of the first
    // press, and the second star's picture changes.
    click(first + "/btnAction");
    settle();
    EXPECT_EQ(image(first + "/stageGroup/star2"), "UI/bosstujian/1");
    click(first + "/icon");
    wait(2);
    // Asks the server where the hero is, so the journey has really been made there and not just
    // been started by the client.
    practiceServer.withRole(
        *this, [](practice::Role& role) { EXPECT_EQ(practice::World::placeOf(role).mapId, 23); });
}

TEST_F(GrowthShow, AFinishedAchievementPaysAndItsScoreRaisesTheMedal) {
    console("achieve 104");
    click(menu + "/**/btnSocial");
    click(menu + "/**/socialBranch/achievement");
    settle();
    const std::string window = "uiLayer/AchievementPanel(Clone)";
    click(window + "/**/achList/Viewport/Content/#1/btnTake");
    settle();
    // The score is spent like money: the medal's upgrade below takes 5000 of these 15000 and
    // leaves 10000.
    EXPECT_EQ(AchieveManager::nowScore(), 15000);
    click(window + "/medal");
    click(window + "/**/Upgrade");
    settle();
    EXPECT_EQ(AchieveManager::nowScore(), 10000);
    EXPECT_FALSE(shown(window + "/Medalview(Clone)/minLevel"));
}

} // namespace
} // namespace jade
