/*
 * Times the equipment refining window over a full bag and checks that reopening it leaves nothing
 * behind. A player whose bag holds washed pieces works the window through clicks on node paths.
 * One benchmark times the first opening of a tab, with a fresh player for each iteration; another
 * times the redraw after a wash's answer, with one player throughout. The leak checks send a plain
 * client a single piece instead and go through the shared open-and-close loop.
 */
#include "FullBag.h"
#include "StaysFlat.h"
#include "component/Widgets.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"
#include "store/ItemTables.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

constexpr auto refining = "uiLayer/EquipBaptizePanel(Clone)";

/// Every slot of the bag holds a washable piece, washed.
server::bagList bagOfPieces() {
    return bench::bagOfPieces([](const ItemRow&) { return true; },
                              {.baptize = {.mofangMin = 10, .mofangMax = 20}});
}

struct PlayerWithFullBag : bench::PlayerWithFullBag {
    PlayerWithFullBag() : bench::PlayerWithFullBag(bagOfPieces) {}
    void showRefining() {
        EquipBaptizePanel::instance().show();
        // The window has to be shown before this click, because the path runs through its nodes.
        click(std::string(refining) + "/equipSelectNode/equipSelect(Clone)/bagEquip");
        drawFrame(list);
    }
};

void firstOpeningOfRefining(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto player = std::make_unique<PlayerWithFullBag>();
        // Tabs other than BAPTIZE are switched to in a window that already stands, so its opening
        // stays out of their time. For BAPTIZE the opening itself is timed.
        if (tab != EquipBaptizePanel::BAPTIZE) player->showRefining();
        state.ResumeTiming();
        if (tab == EquipBaptizePanel::BAPTIZE)
            player->showRefining();
        else
            EquipBaptizePanel::instance().onTabClick(tab, true);
        player->frame();
        drawFrame(player->list);
        state.PauseTiming();
        player.reset();
        // The timer has to be running when an iteration ends, as the library stops it itself after
        // the last one.
        state.ResumeTiming();
    }
    bench::timeBudget(
        fmt::format("the refining window's tab {} over a full bag, opened for the first time", tab), 16);
}
BENCHMARK(firstOpeningOfRefining)->Arg(1)->Arg(2)->Arg(3)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfRefining(benchmark::State& state) {
    PlayerWithFullBag player;
    player.showRefining();
    player.click(std::string(refining) + "/equipSelectNode/equipSelect(Clone)/scrollView/Viewport/#1");
    EquipBaptizeProxy::noteBaptizeSent(); // As a wash of it would.
    for ([[maybe_unused]] auto each : state) {
        player.receive(server::equipBaptizeBaptize{1, {.mofangMin = 1}});
        drawFrame(player.list);
    }
    bench::timeBudget("the refine tab redrawn after a wash's answer", 1);
}
BENCHMARK(redrawOfRefining)->Unit(benchmark::kMillisecond);

/// The window thrown away by its close button, and built again.
void openRefiningAgain(HeadlessClient& client, bool withPopup) {
    // Null until a window has been built, so the first round skips the close.
    if (EquipBaptizePanel* window = EquipBaptizePanel::ifBuilt()) window->onCloseClick();
    client.frame();
    client.receive(server::equipList{{{"equip_1_2_1104", 2, 1, 0, {.baptize = {.wufangMin = 10}}}}});
    EquipBaptizePanel::instance().show();
    if (!withPopup) return;
    client.click(std::string(refining) + "/equipSelectNode/equipSelect(Clone)/scrollView/Viewport/#1");
    client.click(std::string(refining) + "/EquipBaptize(Clone)/smartBaptize");
}

STAYS_FLAT(refining, openRefiningAgain(client, false))
STAYS_FLAT(refiningSmart, openRefiningAgain(client, true))

} // namespace
} // namespace jade
