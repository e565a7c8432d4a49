/*
 * Holds three basic costs of the engine to limits: a frame in which nothing changes, taking and
 * returning a pooled grid, and the start of the whole program. The first two warm up before they
 * count, because their limit for allocations is zero and first use may allocate. The last runs a
 * separate process and judges it by elapsed time.
 */
#include "Budget.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/HeadlessClient.h"
#include "manager/UIManager.h"

namespace jade {
namespace {

/// A group that tells how often it was laid out.
struct CountingGroup : LayoutGroup {
    float preferredSize(Axis) const override { return 0; }
    // Called with an axis, so one layout may count more than once; the limit is zero, so any call
    // at all is a miss.
    void arrange(Axis) override { ++passes; }
    int passes = 0;
};

/// 2,000 nodes, all on the screen: 500 cells of a nine-sliced frame, an icon, a text and a holder.
void unchangedUiFrame(benchmark::State& state) {
    HeadlessClient client;
    Node& page = UIManager::canvas().createChild("page");
    page.stretchOverParent();
    page.addComponent<GridLayoutGroup>().cellSize = {50, 36};
    const auto& counter = UIManager::canvas().addComponent<CountingGroup>();
    // Four nodes a cell, the cell itself included, make the 2,000.
    for (int i = 0; i < 500; ++i) {
        Node& cell = page.createChild("cell");
        cell.addComponent<Image>().setUrl("UI/Skin/card", true);
        cell.createChild("icon").addComponent<Image>().setUrl("UI/Skin/red_dot");
        cell.createChild("text").addComponent<Text>().setText(i);
        cell.createChild("red");
    }
    DrawList list;
    const auto frame = [&] {
        client.frame();
        drawFrame(list);
    };
    // Two frames let the layout settle and the buffers grow before anything is counted.
    frame();
    frame();

    // The count starts here, so it covers the allocation check's frame as well as the timed ones.
    const int passesBefore = counter.passes;
    bench::budget("UI frame, 2,000 unchanged nodes: allocations", bench::allocationsOf(frame), 0, "");
    for ([[maybe_unused]] auto each : state) frame();
    bench::budget("UI frame, 2,000 unchanged nodes: layout passes", counter.passes - passesBefore, 0, "");
    bench::timeBudget("UI frame, 2,000 unchanged nodes: draw list", 0.5);
    state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(unchangedUiFrame)->Unit(benchmark::kMillisecond);

void warmPool(benchmark::State& state) {
    HeadlessClient client;
    client.start();
    Node& holder = UIManager::layer(UILayer::uiLayer).createChild("holder");
    const auto popAndPush = [&] {
        Grid& slot = PoolManager::take(TYPE_GRID);
        holder.addChild(slot);
        PoolManager::push(TYPE_GRID, slot);
    };
    // The first round may have to build the grid. It goes back to the pool at the end, so the
    // counted round finds one waiting.
    popAndPush();
    bench::budget("a warm pool's pop and push", bench::allocationsOf(popAndPush), 0, "allocs");
    for ([[maybe_unused]] auto each : state) popAndPush();
}
BENCHMARK(warmPool);

void startUp(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        // The quotes keep a program path with spaces in one piece. A non-zero status marks the run
        // as an error, which the reporter turns into a failed result whatever the time was.
        if (std::system("'" DRIVE_PROGRAM "' --server none </dev/null 2>/dev/null") != 0)
            state.SkipWithError("drive failed");
    }
    // The reporter reads real time, which includes the wait for the child process; this process's
    // own CPU time would not.
    bench::timeBudget("process start to the end of start-up, headless", 300);
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace jade
