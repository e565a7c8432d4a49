/*
 * Times the bag window with every slot taken, first as an opening on a fresh client and then as a
 * redraw after one stack changes, and lists the bag scenes for STAYS_FLAT. fullStore builds the
 * server's list from the item tables, PlayerWithFullBag passes it to its base class and shows the
 * window, and both benchmarks drive that player. Their limits are registered after the timed loop,
 * and the reporter later fills in the measured milliseconds.
 */
#include "FullBag.h"
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "module/bag/BagPanel.h"
#include "module/bag/ExpEffectView.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/SuitTips.h"
#include "store/ItemTables.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

/// Every slot filled, half of them with equipment, and no two alike.
server::bagList fullStore(BagKind kind) {
    server::bagList store{.bagEnum = static_cast<int>(kind)};
    const auto fill = [&](const auto& table, int upTo) {
        // Both calls of fill append to the same list, so the second carries on where the first
        // stopped: with a capacity of 100, equipment takes slots 1 to 50 and items take 51 to 100.
        // If equipment runs out early, items fill the difference. The return leaves the lambda,
        // not fullStore.
        for (const auto& [id, row] : table) {
            const auto slot = std::ssize(store.list) + 1;
            if (slot > upTo) return;
            store.list.push_back({.grid = id, .id = id, .index = slot, .cnt = row->isEquip() ? 1 : slot});
        }
    };
    fill(excel::equipItem, Define::bagCap() / 2);
    fill(excel::Item, Define::bagCap());
    return store;
}

struct PlayerWithFullBag : bench::PlayerWithFullBag {
    PlayerWithFullBag() : bench::PlayerWithFullBag([] { return fullStore(BagKind::Bag); }) {}
    /// Up to the list of quads.
    void showBag() {
        BagPanel::instance().show();
        frame();
        drawFrame(list);
    }
};

void firstOpeningOfTheBag(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        // Building and destroying the player stay off the clock. Each pass needs a new one,
        // because a window can be opened for the first time once per client.
        state.PauseTiming();
        auto player = std::make_unique<PlayerWithFullBag>();
        state.ResumeTiming();
        player->showBag();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    bench::timeBudget("a full bag, opened for the first time", 16);
}
BENCHMARK(firstOpeningOfTheBag)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfTheBag(benchmark::State& state) {
    PlayerWithFullBag player;
    player.showBag();
    BagGrid potions{.grid = "potions", .id = "item_dhd", .index = 1};
    for ([[maybe_unused]] auto each : state) {
        // Steps through 1 to 999 and then starts over, as 999 % 999 + 1 is 1, so two updates in a
        // row never carry the same count.
        potions.cnt = potions.cnt % 999 + 1;
        player.receive(server::bagUpdate{.bagEnum = 1, .updateList = {potions}});
        drawFrame(player.list);
    }
    bench::timeBudget("a full bag, redrawn after a change", 1);
}
BENCHMARK(redrawOfTheBag)->Unit(benchmark::kMillisecond);

// Without a wornId the second argument is nullptr, so the tips open with no worn piece to go with
// the item.
void openTips(const std::string& id, const std::string& wornId = {}) {
    ItemPanel::open({.itemData = makeItem({.id = id, .cnt = 9, .time = 1}), .tipType = TipType::bag},
                    wornId.empty() ? nullptr : makeItem({.id = wornId, .bodyId = AREA_HELMET, .posId = 1}));
}

STAYS_FLAT(bag, BagPanel::instance().show(); client.receive(fullStore(BagKind::Bag)))
STAYS_FLAT(warehouse, BagPanel::openWithWarehouse(); client.receive(fullStore(BagKind::Warehouse)))
STAYS_FLAT(recycling, BagPanel::openWithRecycling(); client.receive(server::equipRecList{{{1, 2}, {2, 0}}}))
STAYS_FLAT(equipmentTips, openTips("equip_1_2_1106", "equip_1_2_1104"))
STAYS_FLAT(consumableTips, openTips("item_wangzhe_6"))
STAYS_FLAT(suitTips, SuitTips::instance().show(); SuitTips::instance().updateSuitData("甲", "乙", "丙", "丁"))
STAYS_FLAT(experienceGain, ExpEffectView::instance().show(); ExpEffectView::instance().playEff(7);
           client.wait(1))

} // namespace
} // namespace jade
