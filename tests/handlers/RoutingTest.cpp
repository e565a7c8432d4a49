/*
 * Hands server replies to a client on the main screen and checks where each one ends up: in the
 * player's stored data, in an event, in a request sent back or in a window. The first tests follow
 * single features through several replies. The later ones are tables, two of which pair a reply
 * with a function that asks after one window, so a further reply of that kind needs just a row.
 * Requests pile up until sent() is called, which is why one check can speak for a whole series of
 * replies.
 */
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/bag/ReceiveView.h"
#include "module/battleBoos/BossRefreshTime.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/captureTheFlag/CaptureTheFlagPanel.h"
#include "module/castellanWorship/HintBox.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/combination/CombinationPanel.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/expMission/ExpMission.h"
#include "module/expMission/ExpMissionGift.h"
#include "module/expMission/ExpMissionMini.h"
#include "module/fashion/FashionPanel.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "module/giftBag/GiftBagPanel.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/huodong/KuangdongPanel.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mail/MailPanel.h"
#include "module/mainUI/OnHud.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/mission/DailyMission.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/mission/TreasureHuntPanel.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/precious/PreciousPanel.h"
#include "module/promptBox/SpeedyMovePanel.h"
#include "module/promptBox/TreasurePanel.h"
#include "module/push/PushPanel.h"
#include "module/rank/RankPanel.h"
#include "module/redEnvelope/GloryPanel.h"
#include "module/redEnvelope/RedWarPanel.h"
#include "module/refine/Refine.h"
#include "module/rolePanel/OtherPlayerPanel.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "module/rolePanel/SkillPanel.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "module/shobak/ShobakApplyView.h"
#include "module/shobak/ShobakPanel.h"
#include "module/title/TitlePanel.h"
#include "module/tyrantCame/TyrantTrace.h"
#include "module/vip/VipPanel.h"
#include "module/wing/WingPanel.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

using testing::ElementsAre;
using Routing = OnHud;

// Each instance is a plain function without arguments, so windows of unrelated types fit into one
// table as the same kind of pointer. Asking must not build the window, or the rows that ask after
// the same window again would fail.
template <class Window>
bool isBuilt() {
    return Window::ifBuilt() != nullptr;
}
// Asks about visibility and not existence: a window that is built but hidden counts as not shown.
template <class Window>
bool isShown() {
    return Window::ifShown() != nullptr;
}

/// Every window shown on any layer, by layer and name.
std::vector<std::string> shownWindows() {
    // The names come in the order of the layers and of the windows within them. Two lists are
    // therefore equal only if the same windows are shown in the same order.
    std::vector<std::string> names;
    for (const Node* layer : UIManager::canvas().children())
        for (const Node* window : layer->children())
            if (window->GetActive()) names.push_back(layer->name() + "/" + window->name());
    return names;
}

TEST_F(Routing, AGuildLevelBringsItsOneBuffIconAndLeavingTakesIt) {
    // A frame is run first so that the screen has caught up with the last message. Only active
    // children are counted, so an icon node that is merely hidden does not count as a buff.
    const auto icons = [&] {
        frame();
        return std::ranges::count_if(node(hud + "heroHead/icons").children(), &Node::GetActive);
    };
    const auto guildLevel = [] { return PlayerManager::getPlayerData()->guildLv; };
    // The icons present before the guild are the baseline, so the test does not depend on how many
    // other buffs the player has.
    const auto none = icons();
    receive(server::guildCreateSuccess{"青云"});
    EXPECT_EQ(guildLevel(), 1);
    EXPECT_EQ(icons(), none + 1);
    // Going from level 1 to 3 must swap the icon and not add a second one, so the count stays at
    // one above the baseline.
    receive(server::guildLvChange{3});
    EXPECT_EQ(guildLevel(), 3);
    EXPECT_EQ(icons(), none + 1);

    // A level of 0 is a departure just like being kicked or quitting: all three must set the
    // stored level to 0 and take the icon.
    const wire::Message departures[]{server::guildNoticeKick{}, server::guildNoticeQuit{},
                                     server::guildLvChange{0}};
    for (const wire::Message& departure : departures) {
        // Puts the player back into a guild, as the departure before has set the level to 0 and
        // the next would have nothing to take away.
        receive(server::guildLvChange{2});
        receive(departure);
        EXPECT_EQ(guildLevel(), 0) << departure.name();
        EXPECT_EQ(icons(), none) << departure.name();
    }
}

TEST_F(Routing, TheRebirthCountIsStoredBeforeItsNewsIsRaised) {
    std::vector<std::int64_t> seen;
    // The listener reads the stored count at the moment the event is raised. If the handler raised
    // the event before storing, the first number would still be the old count, while the second,
    // which comes with the event, would already be 4.
    EventManager::AddListener(events::recycleChange,
                              [&](std::int64_t zhuan, std::int64_t xiuwei, std::int64_t left) {
                                  seen = {PlayerManager::getPlayerData()->zhuan, zhuan, xiuwei, left};
                              });
    receive(server::zhuanshengQuery{.zhuan = 4, .xiuwei = 900, .exchangeCntLeft = 2});
    EXPECT_THAT(seen, ElementsAre(4, 4, 900, 2));
}

TEST_F(Routing, AMonthCardBoughtOrClaimedAsksForTheCardsAgain) {
    // Each of the two replies must bring its own query, so two are expected. They are compared by
    // content and order, and any further request would fail the match.
    receive(server::monthCardBuy{.state = 0});
    receive(server::monthCardReward{.state = 1});
    EXPECT_THAT(sent(), ElementsAre(request::monthCardQuery{}, request::monthCardQuery{}));
}

TEST_F(Routing, ADungeonWhoseRewardIsTakenIsLeftAndItsLastMinuteCountedDown) {
    // Held by reference, so the checks below read the value as it is then and not a copy from
    // before the replies.
    const std::int64_t& countdown = DailyMissionCountDown::instance().secLeft;
    // With the reward not yet taken, the kill news neither leaves the dungeon nor starts the
    // countdown, even though 3 kills and 61 seconds are reported.
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 61, .hasGet = 0});
    EXPECT_THAT(sent(), testing::IsEmpty());
    EXPECT_EQ(countdown, 0);
    // The same number of kills with hasGet 1 now brings both: one request to leave, and a
    // countdown that takes over the 30 seconds from the reply.
    receive(server::fubenKill{.hasKillCnt = 3, .secLeft = 30, .hasGet = 1});
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    EXPECT_EQ(countdown, 30);
}

TEST_F(Routing, OnlyTheLatestActivityIsOfferedAndNoneOnceTheRoleHasLeft) {
    const std::string& offered = DailyActivityMiniPanel::instance().activityId;
    // The earlier notice would come due after 2 seconds, the later one after 1. If the second did
    // not cancel the first, "cmrw" would replace "wkrw" before the check at 3 seconds.
    receive(server::activityMgrForeshow{.actId = "cmrw", .cntDown = 2});
    receive(server::activityMgrForeshow{.actId = "wkrw", .cntDown = 1});
    wait(3);
    EXPECT_EQ(offered, "wkrw");

    // Clears the offer left by the first half, which would otherwise still be there at the last
    // check.
    DailyActivityMiniPanel::instance().activityId.clear();
    receive(server::activityMgrForeshow{.actId = "cmrw", .cntDown = 1});
    // The player's data is cleaned up while the notice still has its second to run, and the wait
    // of 2 seconds goes past the time it was due. An offer that still appeared would have outlived
    // its role.
    SdkManager::cleanUpPlayerData();
    wait(2);
    EXPECT_EQ(offered, "");
}

TEST_F(Routing, AReplyForAWindowThatIsClosedBuildsItNotAndAsksNothing) {
    // A reply that concerns two windows has a row for each, as rewardGiftBagInfo does for
    // DailyChargePanel and SpecialPrintPanel, because a row can ask after only one.
    const struct {
        wire::Message reply;
        bool (*built)();
    } replies[]{
        {server::equipRec{.state = 1}, &isBuilt<ReceiveView>},
        {server::equipRecList{}, &isBuilt<ReceiveView>},
        {server::equipStreng{.state = 0}, &isBuilt<ForgingPanel>},
        {server::equipBuyStrNum{.state = 1}, &isBuilt<ForgingPanel>},
        {server::equipStrengTrans{.state = 1}, &isBuilt<ForgingPanel>},
        {server::equipGhost{.state = 1}, &isBuilt<ForgingPanel>},
        {server::equipRecGhost{.state = 1}, &isBuilt<ForgingPanel>},
        {server::equipCompound{.state = 1}, &isBuilt<CombinationPanel>},
        {server::furnaceFurnaceForge{.bodyId = AREA_JADE, .debrisNum = 3}, &isBuilt<FurnacePanel>},
        {server::furnaceDebrisJade{.num = 4}, &isBuilt<FurnacePanel>},
        {server::itemTreasureGo{.mapId = 1}, &isBuilt<TreasurePanel>},
        {server::rankRank{.id = 1}, &isBuilt<RankPanel>},
        {server::kuangdongExChange{}, &isBuilt<KuangdongPanel>},
        {server::equipectypeScore{.score = 5}, &isBuilt<BlacksmithPanel>},
        {server::equipectypeInfo{.score = 5, .totalScore = 9, .remainSec = 60}, &isBuilt<BlacksmithPanel>},
        {server::cjlcQuery{.canBuyCnt = 1}, &isBuilt<NewServerActivityPanel>},
        {server::serveractCreateGuildInfo{}, &isBuilt<NewServerActivityPanel>},
        {server::serveractLevelRankList{}, &isBuilt<NewServerActivityPanel>},
        {server::vipVipInfo{.vipLv = 1, .chargeCnt = 100}, &isBuilt<VipPanel>},
        {server::vipTakeVipGift{}, &isBuilt<VipPanel>},
        {server::rewardGiftBagInfo{}, &isBuilt<DailyChargePanel>},
        {server::rewardGiftBagInfo{}, &isBuilt<SpecialPrintPanel>},
        {server::monthCardQuery{}, &isBuilt<MonthCardPanel>},
        {server::mysteryShopInfo{.updateSec = 60, .remainSec = 600}, &isBuilt<MysteriousShop>},
        {server::collectActActInfo{.actId = "collectAct"}, &isBuilt<RechargeFeedback>},
        {server::worshipUpdateInfo{.freeNum = 1}, &isBuilt<HintBox>},
    };
    // Nothing is closed between the rows. A window built by one reply can therefore also fail
    // later rows that ask after it, so the first failure reported for a window is the one to look
    // at.
    for (const auto& [reply, built] : replies) {
        receive(reply);
        EXPECT_FALSE(built()) << reply.name();
    }
    // Checked once for the whole table: a request sent by any of the replies would still be
    // waiting here.
    EXPECT_THAT(sent(), testing::IsEmpty());
    // The counts of the furnace are kept for its next opening all the same.
    EXPECT_EQ(PlayerManager::getPlayerData()->debrisJade, 4);
}

// The rows with true come first, then those with false. Several windows are in both groups:
// mailQuery has to open MailPanel, while mailRead on its own must leave it hidden.
TEST_F(Routing, OnlyTheRepliesThatShowAWindowMakeItVisible) {
    const struct {
        wire::Message reply;
        bool (*shown)();
        bool shows;
    } replies[]{
        {server::activityMgrActInfo{}, &isShown<DailyActivityPanel>, true},
        {server::activityMgrTakeActiveReward{}, &isShown<DailyActivityPanel>, true},
        {server::mailQuery{}, &isShown<MailPanel>, true},
        {server::wingWingInfo{.wingId = 1}, &isShown<WingPanel>, true},
        {server::wingUpgradeWing{.wingId = 2}, &isShown<WingPanel>, true},
        {server::shizhuangQuery{}, &isShown<FashionPanel>, true},
        {server::titleTitleInfo{}, &isShown<TitlePanel>, true},
        {server::roleExamine{.name = "乙", .sex = 1, .job = 1, .lv = 50}, &isShown<OtherPlayerPanel>, true},
        {server::bossInfo{}, &isShown<BossRefreshTime>, true},
        {server::fubenQuery{}, &isShown<DailyMission>, true},
        {server::fubenMiBaoNum{.num = 1}, &isShown<TreasureHuntPanel>, true},
        {server::swlcQuery{.enterCntLeft = 1}, &isShown<ExpMission>, true},
        {server::swlcInfo{.callCap = 5, .roundCap = 10}, &isShown<ExpMissionMini>, true},
        {server::swlcFinish{.expGet = 100}, &isShown<ExpMissionGift>, true},
        {server::wzzcInfo{.secLeft = 60}, &isShown<CaptureTheFlagPanel>, true},
        {server::cbtxEnd{}, &isShown<DailyMissionCountDown>, true},
        {server::sbkQueryApply{}, &isShown<ShobakApplyView>, true},
        {server::digsRecord{.groupIndex = 1}, &isShown<PreciousPanel>, true},
        {server::redpacketReqInfo{.cntDown = 60}, &isShown<RedWarPanel>, true},
        {server::redpacketReqInfo{.cntDown = 60}, &isShown<GloryPanel>, true},
        {server::exprefineRefineInfo{.remainSec = 60}, &isShown<Refine>, true},
        {server::specialchargeInfo{}, &isShown<SpecialPrintPanel>, true},
        {server::lacksourcepushSell{.itemId = "item_ym"}, &isShown<GiftBagPanel>, true},
        {server::totalChargeActInfo{.remainSec = 60}, &isShown<RechargeFeedback>, true},
        {server::privatepushMsg{}, &isShown<PushPanel>, true},
        {server::sceneAutoFind{.difMap = 0}, &isShown<SpeedyMovePanel>, true},

        {server::mailRead{.title = "信"}, &isShown<MailPanel>, false},
        {server::skillQuery{}, &isShown<SkillPanel>, false},
        {server::titleUpdateExploit{.num = 10}, &isShown<TitlePanel>, false},
        {server::sbkQueryApplyDetail{}, &isShown<ShobakPanel>, false},
        {server::digsDigs{}, &isShown<PreciousPanel>, false},
        {server::redpacketFirstSnatch{.firstSnatch = -1}, &isShown<RedWarPanel>, false},
        {server::exprefineRefineExp{.times = 1}, &isShown<Refine>, false},
        {server::kuangdongPower{.powerNum = 30}, &isShown<KuangdongtimePanel>, false},
        {server::mzrqInfo{.secLeft = 60}, &isShown<LeftPanel>, false},
        {server::ybjnhInfo{.secLeft = 60}, &isShown<TracePanel>, false},
        {server::baojunQuery{.time = 60}, &isShown<TyrantTrace>, false},
        {server::templeJoinIn{.cntDown = 60}, &isShown<InstanceLeft>, false},
        {server::cbtxInfo{.secLeft = 60, .stage = 1}, &isShown<chenbatianxiaView>, false},
        {server::luckyTurnTableActInfo{.remainSec = 60}, &isShown<RechargeFeedback>, false},
    };
    for (const auto& [reply, shown, shows] : replies) {
        // Without this, a window opened by an earlier row could pass for the work of a later one:
        // wingUpgradeWing follows wingWingInfo and asks after the same WingPanel. The frame after
        // it lets the closing take effect before the reply arrives.
        UIManager::closeAllUI();
        frame();
        receive(reply);
        // Gives the reply a frame to bring its window up before the row is judged.
        frame();
        EXPECT_EQ(shown(), shows) << reply.name();
    }
}

TEST_F(Routing, AMessageThatTheClientHasNoUseForChangesNothing) {
    // These replies are taken in without any visible effect. A reply that gains a window or sends
    // a request has to leave this list, or the test fails.
    const wire::Message ignored[]{
        server::itemGroupNum{.list = {{"药", 3}}},
        server::marketMarketBuy{.mid = "m1"},
        server::ringDebrisRing{.num = 2},
        server::taskReward{.ret = 1},
        server::dailyTaskAccept{},
        server::mailShine{},
        server::titleSetShow{.showFlag = 1},
        server::mizhenCheckIn{.num = 1},
        server::gemsnatchPickBox{.name = "乙", .box = "b"},
        server::gemsnatchOpenBox{.name = "乙", .box = "b"},
        server::itemUse1{.state = 1},
        server::towerTowerData{.tab = 1},
        server::towerBuyTime{},
        server::towerSweep{},
        server::towerKill{.bossId = "boss"},
        server::towerReward{.tab = 1},
        server::redpacketTitleUpdate{.titleId = 1},
        server::chargeRe{},
    };
    // Lets anything still pending from the set-up settle, so that it is already part of the list
    // taken before the messages.
    frame();
    const std::vector<std::string> before = shownWindows();
    // All the messages go in before the one comparison, so a failure shows which window changed
    // but not which message changed it.
    for (const wire::Message& message : ignored) receive(message);
    frame();
    EXPECT_EQ(shownWindows(), before);
    EXPECT_THAT(sent(), testing::IsEmpty());
}

} // namespace
} // namespace jade
