/*
 * Plays wing training through the menu and the window's own buttons, with the practice server
 * answering. The fixture opens the features and sets the wing's level by console command; each
 * test then hands out feathers, opens the window, clicks, and compares its texts with the feathers
 * left in the bag. Feathers must be given before the training click, because training spends what
 * is there.
 */
#include "module/mainUI/MainUI.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

constexpr auto window = "uiLayer/Wing(Clone)/";

/// A wing at level 4, whose training takes 10 feathers for 10 blessing.
class PracticeWing : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        openAllFeatures();
        console("wing 4");
    }
    void openFromMenu() {
        MainUI::instance().openMenu();
        wait(1);
        click("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/right/godWing/btnGodWing");
        settle();
    }
    static std::int64_t feathers() { return BagManager::getPropExistTotal("item_ym"); }
};

TEST_F(PracticeWing, TrainsOnceThenOnItsOwnUntilTheFeathersRunOutWithoutSpendingGold) {
    console("item item_ym 30");
    console("gold 1000");
    openFromMenu();
    ASSERT_TRUE(shown(window));
    EXPECT_EQ(text(std::string(window) + "currWing/name"), "神翼四阶");

    click(std::string(window) + "update/Start");
    settle();
    // One training takes 30 feathers down to 20 and lifts the blessing from 0 to 10. The cost
    // reads feathers held over feathers needed.
    EXPECT_EQ(text(std::string(window) + "nextWing/progressValue"), "10/1040");
    EXPECT_EQ(text(std::string(window) + "update/costValue"), "<color=#00FF00>20/10</color>");

    click(std::string(window) + "update/Train");
    wait(1);
    // The remaining 20 feathers pay for two more trainings, so the blessing is 10 + 2 * 10 = 30;
    // then the shortage ends the run and the button gets its first label back.
    EXPECT_EQ(feathers(), 0);
    EXPECT_EQ(text(std::string(window) + "nextWing/progressValue"), "30/1040");
    EXPECT_THAT(toasts(), Contains("羽毛不足!!"));
    EXPECT_EQ(text(std::string(window) + "update/Train/txtTrian"), "自动培养");
    EXPECT_EQ(PlayerManager::player().gold, 1000) << "auto-buy was off";
}

TEST_F(PracticeWing, TrainingEndsWithTheLoginAndLeavesTheNextFeathersAlone) {
    console("item item_ym 200");
    openFromMenu();
    click(std::string(window) + "update/Train");
    // Two frames start the training but leave most of the 200 feathers unspent for the check after
    // the login.
    frame(2);
    // A journey closes the windows, which only pauses the training.
    console("map 2");
    awaitScene(*this);
    click("mainUILayer/MainUI(Clone)/rightTop/achievement");
    click("uiLayer/SystemSet(Clone)/toggle4");
    click("uiLayer/SystemSet(Clone)/setUpView/selectRole");
    ASSERT_TRUE(waitUntil([this] { return shown(paths::roleSelection); }));
    click(paths::roleSelection + "/btnEnterGame");
    awaitScene(*this);
    settle();
    const std::int64_t left = feathers();
    // With no feathers left, the comparison below would hold even if the training had gone on.
    ASSERT_GT(left, 0);
    openFromMenu();
    wait(2);
    EXPECT_EQ(feathers(), left);
    EXPECT_EQ(text(std::string(window) + "update/Train/txtTrian"), "自动培养");
}

} // namespace
} // namespace jade
