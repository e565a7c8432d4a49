/*
 * Times the views of the server activity window and checks that opening them again and again
 * leaves nothing behind. One table pairs the id of each view with a canned server reply, and both
 * the first-opening benchmark and the leak check walk that table. A view is opened by selecting
 * its id and then feeding its reply, in that order. A separate benchmark keeps the level race open
 * and feeds it changing replies.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "harness/LoginRoad.h"
#include "module/activity/NewServerActivityPanel.h"
#include "peer/Message.h"

namespace jade {
namespace {

/// A tab of the window, and a reply that fills its view.
struct Tab {
    // What the window is asked for, not the position in the table: the ids 7, 8 and 9 stand at the
    // indices 3, 4 and 5.
    int id;
    const char* name;
    std::function<wire::Message()> reply;
};

// Each round flips every taken flag and raises every leftNum, so two successive replies differ in
// all six rows. Tier 1 has taken 1 and leftNum 1 in round 0, then taken 0 and leftNum 2 in round
// 1.
std::vector<server::serveractLevelRankInfo::ListEntry> levelTiers(int round) {
    std::vector<server::serveractLevelRankInfo::ListEntry> tiers;
    for (int tier = 1; tier <= 6; ++tier)
        tiers.push_back({.index = tier, .taken = (tier + round) % 2, .leftNum = tier + round});
    return tiers;
}

const std::vector<Tab>& tabs() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. The benchmarks pick entries by position, so a change of order here changes what they
    // measure.
    static const std::vector<Tab> all = {
        {1, "growthFund",
         [] {
             return wire::Message(
                 server::cjlcQuery{.canBuyCnt = 150, .hasBuy = 1, .hasGet = {1, 0, 0, 0, 0, 0, 0, 0, 0}});
         }},
        {2, "giftBags",
         [] {
             return wire::Message(
                 server::serveractGiftBagInfo{.list = {{1, 1}, {2, 0}, {3, 0}, {4, 0}}, .remainSec = 9000});
         }},
        {3, "levelRace",
         [] {
             return wire::Message(server::serveractLevelRankInfo{.list = levelTiers(0), .remainSec = 9000});
         }},
        {7, "bossHunt",
         [] {
             return wire::Message(server::serveractBossKillInfo{
                 .index = 1, .list = {"monster_10001", "monster_10003"}, .remainSec = 9000, .page = 1});
         }},
        {8, "castle", [] { return wire::Message(server::serveractShobakInfo{.remainSec = 9000}); }},
        {9, "guildGoals",
         [] {
             return wire::Message(server::serveractCreateGuildInfo{
                 .list = {{1, 3, 1}, {2, 2, 0}, {3, 0, 0}, {4, 3, 2}, {5, 1, 0}}, .remainSec = 9000});
         }},
    };
    return all;
}

struct PlayerAtTheActivities : HeadlessClient {
    // Opens and draws the window once, so that a later openTab is charged for the view and not for
    // the window around it.
    PlayerAtTheActivities() {
        start();
        enterWorld(*this, {.watchesGate = false});
        NewServerActivityPanel::instance().show();
        frame();
        drawFrame(list);
    }
    void openTab(const Tab& tab) {
        NewServerActivityPanel::instance().showViewByActivityId(tab.id);
        receive(tab.reply());
        frame();
        drawFrame(list);
    }

    DrawList list;
};

void firstOpeningOfEachView(benchmark::State& state) {
    const Tab& tab = tabs().at(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto player = std::make_unique<PlayerAtTheActivities>();
        state.ResumeTiming();
        player->openTab(tab);
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    state.SetLabel(tab.name);
    bench::timeBudget(std::string("an activity view, opened for the first time with its data: ") + tab.name,
                      16);
}
// Both ends are included, which makes six runs for the six entries of the table. A new entry needs
// a higher end here.
BENCHMARK(firstOpeningOfEachView)->DenseRange(0, 5)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfTheLevelRace(benchmark::State& state) {
    PlayerAtTheActivities player;
    player.openTab(tabs().at(2));
    int round = 0;
    for ([[maybe_unused]] auto each : state) {
        // Counts from 1, because openTab has already shown round 0; otherwise the first redraw
        // would bring nothing new.
        player.receive(server::serveractLevelRankInfo{.list = levelTiers(++round), .remainSec = 9000});
        drawFrame(player.list);
    }
    bench::timeBudget("the level race, redrawn after a server update", 1);
}
BENCHMARK(redrawOfTheLevelRace)->Unit(benchmark::kMillisecond);

void openEveryTab(HeadlessClient& client) {
    NewServerActivityPanel& window = NewServerActivityPanel::instance();
    window.show();
    for (const Tab& tab : tabs()) {
        window.showViewByActivityId(tab.id);
        client.receive(tab.reply());
    }
    // Closes the window by its own button, before the shared loop runs its frame and closes what
    // is left.
    window.find<Button>("Close").onClick();
}

STAYS_FLAT(serverActivities, NewServerActivityPanel::instance().show();
           client.receive(tabs().front().reply()))
STAYS_FLAT(serverActivityTabs, openEveryTab(client))

} // namespace
} // namespace jade
