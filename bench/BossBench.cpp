/*
 * Times the boss hub with 24 bosses, as a first opening and as a redraw after a new list, and
 * lists two boss scenes for STAYS_FLAT. Hunter logs in and draws once in its constructor, so that
 * work is done before openHub notifies the panel, delivers the list and draws.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

/// Every boss of the hunt, each on two or three maps.
server::bossQueryKill everyBoss() {
    server::bossQueryKill reply;
    // Even numbers get three maps and odd ones two, so neighbouring rows differ in length:
    // monster_10001 has 221 and 23, monster_10002 has 221, 231 and 13.
    for (int number = 1; number <= 24; ++number)
        reply.list.push_back({fmt::format("monster_{}", 10000 + number),
                              number % 2 == 0 ? std::vector{221, 231, 13} : std::vector{221, 23}});
    return reply;
}

struct Hunter : HeadlessClient {
    Hunter() {
        start();
        enterWorld(*this, {.watchesGate = false});
        drawFrame(list);
    }
    void openHub() {
        EventManager::Notify(events::openBattleBoos);
        receive(everyBoss());
        drawFrame(list);
    }

    DrawList list;
};

void firstOpeningOfTheHub(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto hunter = std::make_unique<Hunter>();
        state.ResumeTiming();
        hunter->openHub();
        state.PauseTiming();
        hunter.reset();
        state.ResumeTiming();
    }
    bench::timeBudget("the boss hub with 24 bosses, opened for the first time", 16);
}
BENCHMARK(firstOpeningOfTheHub)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfTheHub(benchmark::State& state) {
    Hunter hunter;
    hunter.openHub();
    // Lets whatever the opening started run on before the clock does, so that the loop sees a hub
    // already in use.
    hunter.wait(2);
    // Built once, outside the loop, so that the time holds the delivery and the redraw but not the
    // making of the list.
    const server::bossQueryKill reply = everyBoss();
    for ([[maybe_unused]] auto each : state) {
        hunter.receive(reply);
        drawFrame(hunter.list);
    }
    bench::timeBudget("the boss hub's 24 bosses, redrawn after a new list", 1);
}
BENCHMARK(redrawOfTheHub)->Unit(benchmark::kMillisecond);

STAYS_FLAT(bossBorn, client.receive(server::bossforeshowBossBorn{"monster_10017", 221}))
STAYS_FLAT(bossHub, EventManager::Notify(events::openBattleBoos); client.receive(everyBoss()))

} // namespace
} // namespace jade
