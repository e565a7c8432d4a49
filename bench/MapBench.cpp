#include "Budget.h"
#include "harness/HeadlessClient.h"
#include "scene/BuildMap.h"

namespace jade {
namespace {

Node& build(HeadlessClient& client, std::string_view mapName) {
    Node& scene = Node::create("Scene");
    bool isDone = false;
    BuildMap::init(scene, mapName, [&] { isDone = true; });
    ensure(client.waitUntil([&] { return isDone; }), "the map was not built");
    return scene;
}

/// The village has the most pictures, and a fresh client has none of them yet.
void buildTheVillage(benchmark::State& state) {
    std::optional<HeadlessClient> client;
    for (auto _ : state) {
        state.PauseTiming();
        client.emplace().start();
        state.ResumeTiming();
        build(*client, "1");
    }
    bench::timeBudget("building the village", 300);
}
BENCHMARK(buildTheVillage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade
