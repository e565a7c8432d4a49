#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "store/Enums.h"

namespace jade {
namespace {

/// A warrior who wears a paralysis ring halfway up its chain and the last revival ring, with elite and
/// debris.
struct RingWearer : HeadlessClient {
    RingWearer() {
        start();
        enterWorld(*this, {.watchesGate = false});
        receive(server::equipList{{{.id = "equip_zs_mabi_5_5", .bodyId = AREA_TOJUE, .posId = 1},
                                   {.id = "equip_zs_fuhuo_10_10", .bodyId = AREA_TOJUE2, .posId = 1}}});
        receive(server::bagList{.bagEnum = 1,
                                .list = {{.grid = "g1", .id = "item_tjsp", .index = 1, .cnt = 40}}});
        receive(server::ringEliteRing{.num = 5000});
        drawFrame(list);
    }
    template <class Open>
    void showAndDraw(Open open) {
        open(*this);
        frame();
        drawFrame(list);
    }
    DrawList list;
};

const std::string window = "uiLayer/SpecialRingPanel(Clone)";

void openWindow(HeadlessClient&) {
    EventManager::Notify(events::openSpecialRingPanel);
}

void openLastRingsList(HeadlessClient& client) {
    openWindow(client);
    client.click(window + "/Resurgence");
    client.click(window + "/btnMore");
}

template <class Open>
void firstOpening(benchmark::State& state, Open open, const char* what) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto player = std::make_unique<RingWearer>();
        state.ResumeTiming();
        player->showAndDraw(open);
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    bench::timeBudget(what, 16);
}

void firstOpeningOfSpecialRings(benchmark::State& state) {
    firstOpening(state, openWindow, "the special rings, opened for the first time");
}
BENCHMARK(firstOpeningOfSpecialRings)->Iterations(10)->Unit(benchmark::kMillisecond);

// The clicks run frames of their own, so this measures more than the list's first drawing.
void firstOpeningOfRingChain(benchmark::State& state) {
    firstOpening(state, openLastRingsList, "the chain of a finished ring, opened for the first time");
}
BENCHMARK(firstOpeningOfRingChain)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfSpecialRingsAfterElite(benchmark::State& state) {
    RingWearer player;
    player.showAndDraw(openWindow);
    std::int64_t num = 5000;
    for ([[maybe_unused]] auto each : state) {
        player.receive(server::ringEliteRing{.num = ++num});
        drawFrame(player.list);
    }
    bench::timeBudget("the special rings, redrawn after the elite count", 1);
}
BENCHMARK(redrawOfSpecialRingsAfterElite)->Unit(benchmark::kMillisecond);

void redrawOfRingChainAfterForge(benchmark::State& state) {
    RingWearer player;
    player.showAndDraw([](HeadlessClient& client) {
        openWindow(client);
        client.click(window + "/btnMore");
    });
    bool isNext = false;
    for ([[maybe_unused]] auto each : state) {
        isNext = !isNext;
        const std::string ring = isNext ? "equip_zs_mabi_5_6" : "equip_zs_mabi_5_5";
        player.receive(server::equipUpdate{.updatelist = {{.id = ring, .bodyId = AREA_TOJUE, .posId = 1}}});
        drawFrame(player.list);
    }
    bench::timeBudget("the special rings' chain list, redrawn after a forge", 1);
}
BENCHMARK(redrawOfRingChainAfterForge)->Unit(benchmark::kMillisecond);

STAYS_FLAT(specialRing, openWindow(client))
STAYS_FLAT(specialRingRevival, openWindow(client); client.click(window + "/Resurgence"))
STAYS_FLAT(specialRingList, openWindow(client); client.click(window + "/btnMore"))

} // namespace
} // namespace jade
