/*
 * Times the calendar, the siege, the teleporter, the daily dungeons, offline hunting and the
 * worship as first openings, and the calendar, the siege and the dungeon tracker as redraws. The
 * message makers take a round number, so that successive updates differ, and round 0 is what a
 * window opens with. firstOpening and redraw hold the timing, and the benchmarks pass them plain
 * functions that open or update a window. Player logs in and draws once before either starts its
 * clock.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "module/castellanWorship/CastellanWorshipPanel.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/shobak/ShobakPanel.h"
#include "module/transferNpc/TransferNpcPanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

/// Every daily and limited activity, half done, and three chests taken.
server::activityMgrActInfo fullCalendar(int round = 0) {
    server::activityMgrActInfo reply{.takenList = {{1}, {2}, {3}}, .activePoint = 150 + round % 50};
    int n = round;
    // The braces are evaluated left to right, so num sees n after stat has raised it: from round 0
    // the first row gets stat 0 and num 1, the second stat 1 and num 0. The next round shifts the
    // pattern by one row, which changes the state of every row.
    for (const auto& [key, row] : excel::ActivityMgr)
        reply.actList.push_back({.actId = key, .stat = n++ % 3, .startSec = 1'767'240'000, .num = n % 2});
    return reply;
}

// Odd rounds give sex 2 with a weapon and wings, even rounds sex 1 with neither, so each new round
// makes all three statues change their looks.
server::sbkQueryLord lord(int round = 0) {
    server::sbkQueryLord reply{.timeBegin = 1'767'340'000, .guildName = "月牙泉"};
    for (const auto& [name, body] : {std::pair{"一剑霜寒", 10001}, {"楼兰小妖", 20004}, {"羌笛杨柳", 30016}})
        reply.list.push_back({.name = name,
                              .sex = 1 + round % 2,
                              .bodyId = body,
                              .weaponId = round % 2 ? 40004 : 0,
                              .wingId = round % 2 ? "30003" : "",
                              .bodyConfigId = "equip_1_6_82"});
    return reply;
}

const server::offlineQuery waiting{.list = {{"item_exp", 1, 6400}, {"item_neigongExp", 1, 1400}}};

struct Player : HeadlessClient {
    Player() {
        start();
        enterWorld(*this, {.watchesGate = false});
        drawFrame(list);
    }
    // Runs a frame before drawing, so that work a window puts off until the next frame is part of
    // the opening's time.
    void settle() {
        frame();
        drawFrame(list);
    }
    DrawList list;
};

/// The first opening of a window with its data, from a client that has never built it.
void firstOpening(benchmark::State& state, const char* budget, void (*open)(Player&)) {
    for ([[maybe_unused]] auto each : state) {
        // The clock stands still during login and teardown, and runs for the opening, one frame
        // and one draw list.
        state.PauseTiming();
        auto player = std::make_unique<Player>();
        state.ResumeTiming();
        open(*player);
        player->settle();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    bench::timeBudget(budget, 16);
}

// The statements come last, as variable arguments, because the commas inside braces, as in
// worshipUpdateInfo{1, 2, 0}, would otherwise split them into separate macro arguments.
// __VA_ARGS__ puts the commas back. The lambda must capture nothing, since it is passed as a plain
// function pointer; the statements reach the client through `player`.
#define FIRST_OPENING(name, budget, ...)                                                                     \
    void name(benchmark::State& state) {                                                                     \
        firstOpening(state, budget, [](Player& player) { __VA_ARGS__; });                                    \
    }                                                                                                        \
    BENCHMARK(name)->Iterations(10)->Unit(benchmark::kMillisecond);

// Some windows get a message and no show() here, as the calendar does; the siege, the teleporter
// and the worship call show() themselves.
FIRST_OPENING(firstOpeningOfTheCalendar, "the full calendar, opened for the first time",
              player.receive(fullCalendar()))
FIRST_OPENING(firstOpeningOfTheSiege, "the siege with three statues, opened for the first time",
              ShobakPanel::instance().show();
              player.receive(lord()))
FIRST_OPENING(firstOpeningOfTheTeleporter, "the teleporter, opened for the first time",
              TransferNpcPanel::instance().show())
FIRST_OPENING(firstOpeningOfTheDungeons, "the daily dungeons, opened for the first time",
              player.receive(server::fubenQuery{{2, 1, 0, 2}}))
FIRST_OPENING(firstOpeningOfOfflineHunting, "offline hunting with its rewards, opened for the first time",
              player.receive(waiting))
FIRST_OPENING(firstOpeningOfTheWorship, "the worship, opened for the first time",
              player.receive(server::worshipUpdateInfo{1, 2, 0});
              CastellanWorshipPanel::instance().show())

/// A shown window redrawn by a message of the server.
void redraw(benchmark::State& state, const char* budget, void (*open)(Player&),
            void (*update)(Player&, int)) {
    Player player;
    open(player);
    player.settle();
    int round = 0;
    for ([[maybe_unused]] auto each : state) {
        // Counts from 1, as the window was opened with the data of round 0, so even the first
        // update brings a change. No frame is run in the loop: the time is that of handling the
        // message and building the draw list.
        update(player, ++round);
        drawFrame(player.list);
    }
    bench::timeBudget(budget, 1);
}

void redrawOfTheCalendar(benchmark::State& state) {
    redraw(
        state, "the full calendar, redrawn after a list",
        [](Player& player) { player.receive(fullCalendar()); },
        [](Player& player, int round) { player.receive(fullCalendar(round)); });
}
BENCHMARK(redrawOfTheCalendar)->Unit(benchmark::kMillisecond);

void redrawOfTheSiege(benchmark::State& state) {
    redraw(
        state, "the siege, redrawn after a lord",
        [](Player& player) {
            ShobakPanel::instance().show();
            player.receive(lord());
        },
        [](Player& player, int round) { player.receive(lord(round)); });
}
BENCHMARK(redrawOfTheSiege)->Unit(benchmark::kMillisecond);

void redrawOfTheDungeonTracker(benchmark::State& state) {
    redraw(
        state, "the dungeon tracker, redrawn after a kill",
        [](Player& player) {
            player.receive(server::fubenKill{0, 900, 0});
        },
        [](Player& player, int round) {
            // The first number runs through 0 to 29 and the second falls from 900 to 101 before it
            // starts over. Round 31 sends 1 and 869.
            player.receive(server::fubenKill{round % 30, 900 - round % 800, 0});
        });
}
BENCHMARK(redrawOfTheDungeonTracker)->Unit(benchmark::kMillisecond);

STAYS_FLAT(calendar, client.receive(fullCalendar()))
STAYS_FLAT(calendarSenior, client.receive(fullCalendar()); DailyActivityPanel::instance().page = 3;
           DailyActivityPanel::instance().show())
STAYS_FLAT(siege, ShobakPanel::instance().show(); client.receive(lord()))
STAYS_FLAT(siegeApplication, client.receive(server::sbkQueryApply{1'767'240'000, {{0, 1}}}))
STAYS_FLAT(teleporter, TransferNpcPanel::instance().show())
STAYS_FLAT(dailyDungeons, client.receive(server::fubenQuery{{2, 1, 0, 2}}))
STAYS_FLAT(offlineHunting, client.receive(waiting))
STAYS_FLAT(worship, client.receive(server::worshipUpdateInfo{1, 2, 0});
           CastellanWorshipPanel::instance().show())

} // namespace
} // namespace jade
