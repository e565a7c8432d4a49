/*
 * Measures the forging window over a full bag, both when first opened and when redrawn after one
 * piece changes, and hands four of its tabs to STAYS_FLAT. The benchmarks share a player whose bag
 * is filled before the window is shown. The flat checks use worn pieces instead, which the client
 * receives before the panel opens.
 */
#include "FullBag.h"
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Toggle.h"
#include "harness/LoginRoad.h"
#include "module/forging/ForgingPanel.h"
#include "store/ItemTables.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

/// Every slot of the bag holds a piece that can be strengthened, no two alike.
server::bagList bagOfPieces() {
    // Rows with no stars to gain are passed over, and each piece that is kept starts with one
    // star.
    return bench::bagOfPieces([](const ItemRow& row) { return row.maxStars > 0; }, {.stars = 1});
}

struct PlayerWithFullBag : bench::PlayerWithFullBag {
    PlayerWithFullBag() : bench::PlayerWithFullBag(bagOfPieces) {}
    /// The window on its bag list, up to the list of quads.
    void showForging() {
        // The toggle is looked up inside the panel, so show() has to come first.
        ForgingPanel::instance().show();
        ForgingPanel::instance().find<Toggle>("equipSelect(Clone)/bagEquip").setIsOn(true);
        frame();
        drawFrame(list);
    }
};

void firstOpeningOfForging(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto player = std::make_unique<PlayerWithFullBag>();
        state.ResumeTiming();
        player->showForging();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    bench::timeBudget("the forging window over a full bag, opened for the first time", 16);
}
BENCHMARK(firstOpeningOfForging)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfForging(benchmark::State& state) {
    PlayerWithFullBag player;
    player.showForging();
    // A copy, because the bag it is taken from is a temporary that is gone after this statement.
    BagGrid piece = bagOfPieces().list.front();
    for ([[maybe_unused]] auto each : state) {
        // The level goes back and forth between 0 and 1, so no update repeats the one before it.
        piece.equipData.strengLv = (piece.equipData.strengLv + 1) % 2;
        player.receive(server::bagUpdate{.bagEnum = 1, .updateList = {piece}});
        drawFrame(player.list);
    }
    bench::timeBudget("the forging window over a full bag, redrawn after a change", 1);
}
BENCHMARK(redrawOfForging)->Unit(benchmark::kMillisecond);

// The panel is shown before its tab is chosen, so the tab's number is applied to an open window.
void openForgingOn(int tab) {
    ForgingPanel::instance().show();
    ForgingPanel::instance().setTabIndex(tab);
}

const std::vector<EquipSlot> wornPieces{{"equip_1_1_107", 1, 1, 0, {.strengLv = 5, .ghostLv = 3, .stars = 6}},
                                        {"equip_1_4_66", 4, 1, 0, {.strengLv = 2, .stars = 3}}};

STAYS_FLAT(forging, client.receive(server::equipList{wornPieces}); openForgingOn(1))
STAYS_FLAT(forgingTransfer, client.receive(server::equipList{wornPieces}); openForgingOn(2);
           ForgingPanel::instance().find<Toggle>("equipSelect(Clone)/bagEquip").setIsOn(true))
STAYS_FLAT(forgingInjection, client.receive(server::equipList{wornPieces}); openForgingOn(3))
STAYS_FLAT(forgingRecovery, client.receive(server::equipList{wornPieces}); openForgingOn(4))

} // namespace
} // namespace jade
