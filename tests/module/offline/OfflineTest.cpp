/*
 * Exercises the offline hunting window: choosing a spot, starting and pausing, claiming rewards,
 * the delayed logout and the experience buff line. An offlineQuery reply carries the waiting
 * rewards and, after the login's own empty one, also opens the window. The tests therefore answer
 * the login first and only then call open().
 */
#include "module/offline/OfflinePanel.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "utils/Timer.h"

namespace jade {
namespace {

const std::string window = "uiLayer/Offline(Clone)/Root";
const std::string quickUse = "uiLayer/OfflineQuickUse(Clone)";
const std::string login = "topLayer/NewLogin(Clone)";

class OfflineHunting : public InWorld {
protected:
    OfflineHunting() { newcomer.role.lv = 85; }

    /// The login asked what waits; the other tests find it answered with nothing.
    void answerLogin() {
        // This uses up the reply to the login's query, which stays silent when empty. Without it
        // the first open() with no rewards would be taken for that reply and its window check
        // would fail.
        receive(server::offlineQuery{});
        EXPECT_FALSE(shown(window)) << "nothing waited";
    }

    // The assertion ends only this helper, so the calling test runs on after a failure here.
    void open(std::vector<server::WonItem> waiting = {}) {
        receive(server::offlineQuery{.list = std::move(waiting)});
        frame();
        ASSERT_TRUE(shown(window));
    }
    bool isLocked(int spot) { return shown(fmt::format("{}/mission_{}/conditionBg", window, spot)); }
};

TEST_F(OfflineHunting, ASpotIsChosenByLevelAndRefusedToWhoMeetsNeitherCondition) {
    answerLogin();
    open();
    // At level 85 the window preselects spot 2, the furthest one open; spot 3 asks for level 90 or
    // VIP 2.
    EXPECT_EQ(image(window + "/mission_2"), "UI/guaji/guajiBg");
    EXPECT_FALSE(isLocked(2));
    EXPECT_TRUE(isLocked(3));
    EXPECT_EQ(text(window + "/mission_3/condition"), "90级或VIP2开启");
    EXPECT_EQ(text(window + "/Start/Text"), "开始挂机");
    EXPECT_EQ(text(window + "/SpeedTime"), "<color=#FF0000FF>未使用经验丹</color>");

    click(window + "/mission_3");
    click(window + "/Start");
    EXPECT_THAT(toasts(), ElementsAre("角色等级不够"));
    EXPECT_THAT(sent(), IsEmpty());

    // The level stays at 85, so VIP 2 alone must open spot 3, which then becomes the preselected
    // one.
    PlayerManager::setVipLv(2);
    click(window + "/Close");
    open();
    EXPECT_FALSE(isLocked(3)) << "the locks are drawn again at each showing";
    EXPECT_EQ(image(window + "/mission_3"), "UI/guaji/guajiBg");
}

TEST_F(OfflineHunting, AStartLogsOutAMinuteLaterUnlessTheHuntingEndsFirst) {
    answerLogin();
    open();
    click(window + "/Start");
    EXPECT_THAT(sent(), ElementsAre(request::offlineOfflineUp{2}));
    EXPECT_EQ(text(window + "/Start/Text"), "暂停挂机");
    EXPECT_TRUE(shown(window + "/noGain")) << "the empty earnings say that nothing waits yet";

    // A reply clears the start, and with it the logout; so does closing with rewards waiting.
    receive(server::offlineQuery{.list = {{.id = "item_exp", .bind = 1, .cnt = 6400}}});
    EXPECT_EQ(text(window + "/Start/Text"), "领取奖励");
    EXPECT_TRUE(shown(window + "/grid_1"));
    EXPECT_FALSE(shown(window + "/grid_2"));
    EXPECT_FALSE(shown(window + "/noGain"));
    // Closing claims the reward first and cancels the hunting second; the order of the two
    // requests is checked.
    click(window + "/Close");
    EXPECT_THAT(sent(), ElementsAre(request::offlineReward{}, request::offlineCancel{}));
    wait(61);
    EXPECT_FALSE(shown(login));

    open();
    click(window + "/Start");
    // The same button starts and pauses, so the second click sends the cancel and drops the
    // pending logout.
    click(window + "/Start");
    EXPECT_THAT(sent(), ElementsAre(request::offlineOfflineUp{2}, request::offlineCancel{}));
    wait(61);
    EXPECT_FALSE(shown(login)) << "paused";

    click(window + "/Start");
    // 59 and then 2 seconds bracket the minute: no logout before 60, one by 61.
    wait(59);
    EXPECT_FALSE(shown(login));
    wait(2);
    EXPECT_TRUE(shown(login));
    EXPECT_FALSE(shown(window));
}

TEST_F(OfflineHunting, TheLoginAsksQuietlyAndTheBuffLineCountsDown) {
    answerLogin();

    open();
    OfflinePanel::setBuffTime(306, Timer::now() + 100);
    // 01:01:01 is 3661 seconds, so the line follows buff 401 and not 306, which would have under
    // two minutes left.
    OfflinePanel::setBuffTime(401, Timer::now() + 3661.5);
    wait(1.1);
    EXPECT_EQ(text(window + "/SpeedValue"), "2倍经验");
    EXPECT_EQ(text(window + "/SpeedTime"), "01:01:01");

    receive(server::itemUse{.state = 1});
    ASSERT_TRUE(shown(quickUse));
    EXPECT_THAT(texts(quickUse + "/list/Viewport/Content/#1"), ElementsAre("初级经验丹", "50", "购买使用"));
    click(quickUse + "/list/Viewport/Content/#1/Use");
    EXPECT_THAT(sent(), ElementsAre(request::shopBuy{"item_experience_L", 1, 10, 1}));
}

} // namespace
} // namespace jade
