/*
 * Stands in for a server by delivering numbered ticks to the client's transport from its
 * `beforeFrame` hook. Records pile up between ticks and go out with the next one. `play` runs
 * frames until the scene has moved past that tick.
 */
#include "harness/TickFeed.h"

#include "engine/net/MemoryTransport.h"
#include "scene/GameScene.h"

namespace jade {
namespace {

constexpr int framesPerTick = 3;

} // namespace

void TickFeed::start() {
    client_.beforeFrame = [this] {
        // The count is tested before it goes up, so ticks leave on frames 0, 3, 6 and so on.
        if (frames_++ % framesPerTick == 0) send();
    };
}

void TickFeed::send() {
    for (const server::sceneSync& part : aoi::tickParts(next++, std::exchange(records_, {})))
        client_.transport().deliver(wire::Message(part).bytes());
}

void TickFeed::play() {
    // The number is copied now, since `next` moves on as frames run: with 1000 due, the wait ends
    // once the scene's next tick is 1001 or later.
    const auto isPlayed = [awaited = next] {
        const GameScene* scene = GameScene::current();
        return scene && scene->ticks().nextFrame() > awaited;
    };
    ensure(client_.waitUntil(isPlayed), "the tick was not played");
}

aoi::AddHuman humanAt(ObjId id, double x, double z, std::string_view name) {
    return {.id = id,
            .name = name,
            .state = aoi::StateBlock::at(x, z),
            .attr = {.maxHp = 100,
                     .hp = 100,
                     .speed = 200,
                     .bodyModleId = "10001",
                     .weaponModleId = "40001",
                     .maxMp = 50,
                     .mp = 50}};
}

aoi::AddMonster monsterAt(ObjId id, double x, double z, std::string_view monsterId) {
    return {id, monsterId, aoi::StateBlock::at(x, z), {.maxHp = 100, .hp = 100, .speed = 100}};
}

} // namespace jade
