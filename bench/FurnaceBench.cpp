/*
 * Measures the god furnace and the synthesis window, each when first opened and when redrawn after
 * a server message, and hands four of their views to STAYS_FLAT. The benchmarks share one kind of
 * player, who has worn pieces, a full bag and furnace debris before any window is shown. The
 * caller passes the opening step as a function, so that it runs inside the measured time.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Toggle.h"
#include "harness/LoginRoad.h"
#include "module/combination/CombinationPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

/// A warrior who wears a piece of every furnace chain and carries a bag of level-50 pieces.
struct Smith : HeadlessClient {
    // The client has to be started and in the world before it receives anything. The last draw
    // takes the cost of the first screen out of the later measurements.
    Smith() {
        start();
        enterWorld(*this, {.watchesGate = false});
        receive(server::equipList{{{.id = "equip_zs_xuefu_23", .bodyId = AREA_BLOOD_CHIT, .posId = 1},
                                   {.id = "equip_baoshi_17", .bodyId = AREA_GEM, .posId = 1},
                                   {.id = "equip_yupei_12", .bodyId = AREA_JADE, .posId = 1}}});
        server::bagList bag{.bagEnum = 1};
        // Slots count from 1 and the last one is included, so the bag is full. The grid names
        // follow the slots, from g1 on.
        for (std::int64_t slot = 1; slot <= Define::bagCap(); ++slot)
            bag.list.push_back(
                {.grid = fmt::format("g{}", slot), .id = "equip_1_1_50", .index = slot, .cnt = 1});
        receive(bag);
        receive(server::furnaceDebrisBaoShi{.num = 4000});
        drawFrame(list);
    }
    template <class Open>
    void showAndDraw(Open open) {
        // The frame runs after the window is opened and before the list is filled, so the drawing
        // shows the state after that frame.
        open();
        frame();
        drawFrame(list);
    }
    DrawList list;
};

template <class Open>
void firstOpening(benchmark::State& state, Open open, const char* what) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        // The player is made and destroyed with the clock stopped, which leaves the opening, one
        // frame and one draw to be timed.
        auto player = std::make_unique<Smith>();
        state.ResumeTiming();
        player->showAndDraw(open);
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    bench::timeBudget(what, 16);
}

void firstOpeningOfFurnace(benchmark::State& state) {
    firstOpening(
        state, [] { FurnacePanel::instance().show(); }, "the god furnace, opened for the first time");
}
BENCHMARK(firstOpeningOfFurnace)->Iterations(10)->Unit(benchmark::kMillisecond);

void firstOpeningOfSynthesis(benchmark::State& state) {
    firstOpening(
        state, [] { CombinationPanel::instance().show(); },
        "synthesis over a full bag, opened for the first time");
}
BENCHMARK(firstOpeningOfSynthesis)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfFurnace(benchmark::State& state) {
    Smith player;
    player.showAndDraw([] { FurnacePanel::instance().show(); });
    // The debris count rises with each message while the piece stays the one already worn, so the
    // messages differ in that number alone.
    std::int64_t num = 0;
    for ([[maybe_unused]] auto each : state) {
        player.receive(
            server::furnaceFurnaceForge{.bodyId = AREA_GEM, .newId = "equip_baoshi_17", .debrisNum = ++num});
        drawFrame(player.list);
    }
    bench::timeBudget("the god furnace, redrawn after a step", 1);
}
BENCHMARK(redrawOfFurnace)->Unit(benchmark::kMillisecond);

void redrawOfSynthesis(benchmark::State& state) {
    Smith player;
    player.showAndDraw([] { CombinationPanel::instance().show(); });
    // Grid g1 at index 1 is the first slot that Smith filled, so the updates change a piece in the
    // bag and do not add one.
    BagGrid piece{.grid = "g1", .id = "equip_1_1_50", .index = 1, .cnt = 1};
    for ([[maybe_unused]] auto each : state) {
        // Taking turns between 0 and 1 makes each update a real change from the last.
        piece.equipData.strengLv = (piece.equipData.strengLv + 1) % 2;
        player.receive(server::bagUpdate{.bagEnum = 1, .updateList = {piece}});
        drawFrame(player.list);
    }
    bench::timeBudget("synthesis over a full bag, redrawn after a bag change", 1);
}
BENCHMARK(redrawOfSynthesis)->Unit(benchmark::kMillisecond);

STAYS_FLAT(furnaceGem, FurnacePanel::instance().show())
STAYS_FLAT(furnaceJade, FurnacePanel::instance().show(); FurnacePanel::instance().setTabView(5))
STAYS_FLAT(synthesis, CombinationPanel::instance().show())
STAYS_FLAT(synthesisGod, CombinationPanel::instance().show();
           CombinationPanel::instance().find<Toggle>("God").setIsOn(true))

} // namespace
} // namespace jade
