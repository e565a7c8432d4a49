#include "Budget.h"
#include "engine/nodes/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "harness/HeadlessClient.h"
#include "module/minMap/MapPicture.h"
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

/// What the map window asks for at the end of a build. It is the first to need every picture's pixels.
void pictureTheVillage(benchmark::State& state) {
    std::optional<HeadlessClient> client;
    for (auto _ : state) {
        state.PauseTiming();
        client.emplace().start();
        const Node& scene = build(*client, "1");
        state.ResumeTiming();
        Camera::drawToTexture(scene, {Vec2(-2848), Vec2(2848)}, 678, 678);
    }
}
BENCHMARK(pictureTheVillage)->Unit(benchmark::kMillisecond);

/// A city's ground is twenty pieces of 2048 x 2048, 320 MB of pixels, and the map window draws all of them.
void pictureTheTown(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessClient client;
        client.start();
        build(client, "2");
        bench::budget("memory taken at the peak of drawing the town for the map window",
                      bench::peakResidentMegabytesOf([] { MapPicture::instance().texture(); }), 150, "MB");
    }
}
BENCHMARK(pictureTheTown)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Where the forest fills half the screen: the most overdraw that a player meets.
void drawTheForestsEdge(benchmark::State& state) {
    HeadlessClient client;
    client.start();
    Node& scene = build(client, "1");
    Camera::instance().position = {-300, -1750};
    DrawList list;
    Renderer renderer(1280, 720);
    for (auto _ : state) {
        list.begin({1280, 720});
        Camera::instance().draw(scene, list, 1);
        list.end();
        if (state.range(0)) renderer.draw(list);
    }
}
BENCHMARK(drawTheForestsEdge)->ArgName("rendered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade
