#include "StaysFlat.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/nodes/Stage.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "harness/TickFeed.h"
#include "manager/UIManager.h"

namespace jade::bench {
namespace {

/// Until pools, caches and the frames of animations have filled.
constexpr int warmUpRounds = 100;
/// Less than the smallest block for each opening, so any steady leak shows.
constexpr double heapNoise = 16.0 * openings;

} // namespace

void openAndClose(benchmark::State& state, const std::string& name, void (*open)(HeadlessClient&)) {
    HeadlessClient client;
    client.start();
    enterWorld(client, {.watchesGate = false});
    TickFeed ticks(client);
    ticks.start(); // A silent server would bring up the network warning.
    DrawList list;
    std::size_t errors = 0;
    const auto round = [&] {
        open(client);
        client.frame();
        drawFrame(list);
        UIManager::closeTopAllUI();
        UIManager::closeAllUI();
        client.frame();
        client.sent();
        client.logLines(); // The harness keeps the log until it is asked for it.
        errors += client.errors().size();
    };
    for (int i = 0; i < warmUpRounds; ++i) round();

    const int nodes = Stage::instance().nodeCount();
    const auto heap = static_cast<double>(Device::heapInUse());
    for ([[maybe_unused]] auto each : state) round();
    const double heapGrowth = static_cast<double>(Device::heapInUse()) - heap;

    const std::string title = fmt::format("{}, opened {} times: ", name, openings);
    budget(title + "nodes gained", Stage::instance().nodeCount() - nodes, 0, "");
    budget(title + "heap gained", heapGrowth, heapNoise, "bytes");
    if (errors > 0) budget(title + "error lines", static_cast<double>(errors), 0, "");
}

} // namespace jade::bench
