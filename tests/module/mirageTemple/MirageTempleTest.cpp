/*
 * Drives the temple's exchange panel, boss tracker, event clock and envoy dialog by feeding server
 * messages through receive() and clicking nodes by path. Results are read back from the node tree,
 * the toasts and the recorded requests. Reading sent() also empties the record, so each check sees
 * just the requests made since the last one. Time moves only through wait(), which is why the
 * clock checks wait slightly more than a whole second.
 */
#include "module/mirageTemple/TempleConversionPanel.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string exchange = "uiLayer/TempleConversion(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/Instance(Clone)";
// Entering this map brings up the tracker, and entering it again keeps the event clock running,
// whereas map 2 stops the clock.
constexpr int templeMap = 304;

using MirageTemple = InWorld;

TEST_F(MirageTemple, TheExchangeShowsItsPricesAndSendsTheMultiplier) {
    TempleConversionPanel::instance().show();
    wait(0.25);
    // Until the first templeSendInfo the panel has no count to go by, so a click must neither send
    // a request nor claim that the day's exchanges are used up.
    click(exchange + "/Double");
    EXPECT_THAT(sent(), IsEmpty()) << "nothing before the server's count";
    EXPECT_THAT(toasts(), IsEmpty());

    // With no exchanges left the count turns red, and each of the three buttons answers with a
    // toast instead of a request.
    receive(server::templeSendInfo{.stat = 1, .times = 0});
    EXPECT_EQ(text(exchange + "/RemianTimes"), "剩余兑换次数：<color=#FF0000>0</color>");
    for (const char* button : {"Free", "Double", "Fourfold"}) click(exchange + "/" + button);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("今日兑换已用完！", "今日兑换已用完！", "今日兑换已用完！"));

    receive(server::templeSendInfo{.stat = 0, .times = 3});
    EXPECT_EQ(text(exchange + "/RemianTimes"), "剩余兑换次数：<color=#00FF00>3</color>");
    EXPECT_EQ(text(exchange + "/txtConsume"), "消耗:神殿令牌X100");
    EXPECT_EQ(text(exchange + "/txtGoldNum1"), "2555元宝") << "the fourfold's price, listed second";
    EXPECT_EQ(text(exchange + "/txtGoldNum2"), "888元宝");
    EXPECT_EQ(node(exchange + "/imgGrid").childCount(), 1);
    // The request carries the multiplier and not the button's place: Free sends 1, Double 2 and
    // Fourfold 4.
    for (const char* button : {"Free", "Double", "Fourfold"}) click(exchange + "/" + button);
    EXPECT_THAT(sent(), ElementsAre(request::templeExchange{1}, request::templeExchange{2},
                                    request::templeExchange{4}));
    // A new count fills the grid again. If the cell of the previous count stayed, there would be
    // two children here.
    receive(server::templeSendInfo{.stat = 0, .times = 2});
    EXPECT_EQ(node(exchange + "/imgGrid").childCount(), 1) << "the cells of the last count went back";
}

TEST_F(MirageTemple, TheExchangeCountsTheTokensInTheBagBesideItsCost) {
    // 60 tokens against a cost of 100 must read red.
    receive(
        server::bagList{.bagEnum = 1, .list = {{.grid = "g1", .id = "item_token_h", .index = 1, .cnt = 60}}});
    TempleConversionPanel::instance().show();
    wait(0.25);
    EXPECT_EQ(text(exchange + "/txtOwned"), "当前拥有：<color=#FF0000>60</color>") << "short of one exchange";
    // The same grid goes from 60 to 100 while the panel is open, so the line has to follow the bag
    // without a new showing. Exactly the cost already counts as enough and reads green.
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_token_h", .index = 1, .cnt = 100}}});
    EXPECT_EQ(text(exchange + "/txtOwned"), "当前拥有：<color=#00FF00>100</color>");
    receive(server::templeSendInfo{.stat = 1, .times = 3});
    EXPECT_EQ(text(exchange + "/txtConsume"), "消耗:神殿令牌X100");
    EXPECT_EQ(text(exchange + "/txtOwned"), "当前拥有：<color=#00FF00>100</color>");
}

TEST_F(MirageTemple, TheTrackerShowsTheBossAtItsPlaceOrCountsToItsReturn) {
    enterMap(templeMap);
    ASSERT_TRUE(shown(tracker));
    // A countdown above zero means that the boss is away: the picture stays hidden although a
    // place is given, and the name line shows the time instead.
    receive(server::templeBossInfo{.bossId = "monster_hysd2", .cntDown = 15, .pos = 3});
    EXPECT_FALSE(shown(tracker + "/imgLocaltion"));
    EXPECT_TRUE(shown(tracker + "/txt6"));
    wait(1.05);
    EXPECT_EQ(text(tracker + "/txtBossName"), "00:14");
    // A countdown of zero puts the name back and shows the place, where pos 3 picks picture p2.
    receive(server::templeBossInfo{.bossId = "monster_hysd2", .cntDown = 0, .pos = 3});
    EXPECT_EQ(text(tracker + "/txtBossName"), "幻影魔君");
    EXPECT_TRUE(shown(tracker + "/imgLocaltion"));
    EXPECT_EQ(image(tracker + "/imgLocaltion"), "UI/shiMuMiZhen/p2");
    // A clock still running from the earlier 15 seconds would overwrite the name within this wait.
    wait(2);
    EXPECT_EQ(text(tracker + "/txtBossName"), "幻影魔君") << "the countdown stopped";

    receive(server::templeBossInfo{.bossId = "", .cntDown = 0, .pos = 0});
    EXPECT_FALSE(shown(tracker + "/txt6"));
    EXPECT_FALSE(shown(tracker + "/imgLocaltion"));
    EXPECT_EQ(text(tracker + "/txtBossName"), "已死亡");

    receive(server::templeBossInfo{.bossId = "monster_hysd5", .cntDown = 0, .pos = 7});
    EXPECT_FALSE(shown(tracker + "/imgLocaltion")) << "no picture for a code above 5";
}

TEST_F(MirageTemple, TheEventTimeRunsUntilTheHeroLeavesOrQuits) {
    enterMap(templeMap);
    receive(server::templeJoinIn{.cntDown = 3600});
    // One tick takes 3600 seconds to 3599, which reads 00:59:59.
    wait(1.05);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动时间00:59:59");
    enterMap(templeMap);
    wait(1);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动时间00:59:58") << "another temple map keeps it";
    // After the visit to map 2 the text keeps its last value; a clock that had gone on would show
    // about 00:59:56 after the wait.
    enterMap(2);
    enterMap(templeMap);
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动时间00:59:58") << "a normal map stopped it";

    // The text changes on a tick and not on receipt, so 00:59:58 is still there when the hero
    // quits. Any tick of this new one-second clock after Quit would replace it.
    receive(server::templeJoinIn{.cntDown = 1});
    // Drops what has been recorded so far, so that the next check sees the request of Quit alone.
    sent();
    click(tracker + "/Quit");
    EXPECT_THAT(sent(), ElementsAre(request::templeLeave{}));
    EXPECT_FALSE(shown(tracker));
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动时间00:59:58");
}

TEST_F(MirageTemple, TheEnvoyTellsTheHoursAndLeadsInOrToTheExchange) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_74"));
    wait(0.25);
    const std::string envoy = "uiLayer/TempleEnter(Clone)";
    ASSERT_TRUE(shown(envoy));
    EXPECT_EQ(text(envoy + "/txtTime"), "活动时间：每日 19:00-19:30\n进入条件：70级")
        << "the written line breaks break";
    EXPECT_THAT(text(envoy + "/txtExplain"), Not(HasSubstr("\\n")));
    // This one button closes the envoy, opens the exchange and asks the server for the count that
    // the exchange needs.
    click(envoy + "/Conversion");
    EXPECT_THAT(sent(), ElementsAre(request::templeSendInfo{}));
    wait(0.25);
    EXPECT_FALSE(shown(envoy));
    EXPECT_TRUE(shown(exchange));

    TaskManager::openNpcPanel("npc_74");
    wait(0.25);
    click(envoy + "/Enter");
    EXPECT_THAT(sent(), ElementsAre(request::templeJoinIn{}));
    wait(0.25);
    EXPECT_FALSE(shown(envoy));
}

} // namespace
} // namespace jade
