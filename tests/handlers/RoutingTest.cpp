#include "manager/EventManager.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/mainUI/OnHud.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

using testing::ElementsAre;
using Routing = OnHud;

TEST_F(Routing, AGuildLevelBringsItsOneBuffIconAndLeavingTakesIt) {
    const auto icons = [&] {
        frame();
        return std::ranges::count_if(node(hud + "heroHead/icons").children(), &Node::GetActive);
    };
    const auto guildLevel = [] { return PlayerManager::getPlayerData()->guildLv; };
    const auto none = icons();
    receive(server::guildCreateSuccess{"青云"});
    EXPECT_EQ(guildLevel(), 1);
    EXPECT_EQ(icons(), none + 1);
    receive(server::guildLvChange{3});
    EXPECT_EQ(guildLevel(), 3);
    EXPECT_EQ(icons(), none + 1);

    const wire::Message departures[]{server::guildNoticeKick{}, server::guildNoticeQuit{},
                                     server::guildLvChange{0}};
    for (const wire::Message& departure : departures) {
        receive(server::guildLvChange{2});
        receive(departure);
        EXPECT_EQ(guildLevel(), 0) << departure.name();
        EXPECT_EQ(icons(), none) << departure.name();
    }
}

TEST_F(Routing, TheRebirthCountIsStoredBeforeItsNewsIsRaised) {
    std::vector<std::int64_t> seen;
    EventManager::AddListener(events::recycleChange,
                              [&](std::int64_t zhuan, std::int64_t xiuwei, std::int64_t left) {
                                  seen = {PlayerManager::getPlayerData()->zhuan, zhuan, xiuwei, left};
                              });
    receive(server::zhuanshengQuery{.zhuan = 4, .xiuwei = 900, .exchangeCntLeft = 2});
    EXPECT_THAT(seen, ElementsAre(4, 4, 900, 2));
}

TEST_F(Routing, AMonthCardBoughtOrClaimedAsksForTheCardsAgain) {
    receive(server::monthCardBuy{.state = 0});
    receive(server::monthCardReward{.state = 1});
    EXPECT_THAT(sent(), ElementsAre(request::monthCardQuery{}, request::monthCardQuery{}));
}

TEST_F(Routing, ADungeonWhoseRewardIsTakenIsLeftAndItsLastMinuteCountedDown) {
    const std::int64_t& countdown = DailyMissionCountDown::instance().secLeft;
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 61, .hasGet = 0});
    EXPECT_THAT(sent(), testing::IsEmpty());
    EXPECT_EQ(countdown, 0);
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 30, .hasGet = 1});
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    EXPECT_EQ(countdown, 30);
}

TEST_F(Routing, OnlyTheLatestActivityIsOfferedAndNoneOnceTheRoleHasLeft) {
    const std::string& offered = DailyActivityMiniPanel::instance().activityId;
    receive(server::activityMgrForeshow{.actId = "cmrw", .cntDown = 2});
    receive(server::activityMgrForeshow{.actId = "wkrw", .cntDown = 1});
    wait(3);
    EXPECT_EQ(offered, "wkrw");

    DailyActivityMiniPanel::instance().activityId.clear();
    receive(server::activityMgrForeshow{.actId = "cmrw", .cntDown = 1});
    SdkManager::cleanUpPlayerData();
    wait(2);
    EXPECT_EQ(offered, "");
}

} // namespace
} // namespace jade
