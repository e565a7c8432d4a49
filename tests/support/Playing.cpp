/*
 * Drives a client on the practice server by console lines and taps, and waits until the client
 * shows the result. The server acts first and the client follows some frames later, so `goTo` and
 * `spawn` return only when the scene has caught up. Scene lookups go through the current context,
 * which is why the helpers enter the client's context before they read it.
 */
#include "support/Playing.h"

#include "practice/features/World.h"
#include "scene/CameraCtrl.h"

namespace jade {

void Playing::SetUp() {
    OnPracticeServer::SetUp();
    awaitMap(1);
}

void Playing::awaitMap(HeadlessClient& client, int mapId) {
    // Enters the context on every poll, since the frames run in between may leave another client's
    // current.
    const auto isThere = [&] {
        client.context();
        return GameScene::hero() && GameScene::current()->mapId == mapId;
    };
    ensure(client.waitUntil(isThere, 30), "the hero has not come to map {}", mapId);
    client.wait(0.2);
}

void Playing::goTo(HeadlessClient& client, int mapId, int x, int z) {
    console(client, fmt::format("map {} {} {}", mapId, x, z));
    awaitMap(client, mapId);
}

ObjId Playing::spawn(std::string_view monsterId) {
    console(fmt::format("monster {}", monsterId));
    const ObjId id = practiceServer.withRole(*this, [](practice::Role& role) {
        // Takes the last object of the zone for the new monster, so this must directly follow the
        // console line, before anything else joins the zone.
        return practice::World::playerOf(role).zone().all().back()->id();
    });
    ensure(waitUntil([&] { return scene().find(id) != nullptr; }), "{} has not appeared", monsterId);
    frame(2);
    return id;
}

void Playing::tapGround(practice::Point point) {
    context();
    tap(CameraCtrl::worldToScreenPoint(point.x, point.z));
}

void Playing::tapObject(ObjId id) {
    const Ref<Base> object = scene().find(id);
    // Aims 4 units along z from the object's own point on the ground.
    tapGround({object->x, object->z + 4});
}

GameScene& Playing::scene() {
    context();
    return *Ref<GameScene>(GameScene::current());
}

ObjHuman& Playing::heroOf(HeadlessClient& client) {
    client.context();
    return *Ref<ObjHuman>(GameScene::hero());
}

practice::Point Playing::serverPosition() {
    return practiceServer.withRole(*this, practice::World::placeOf).point;
}

Base* Playing::nearest(ObjType type) {
    Base* best = nullptr;
    const auto away = [&](const Base& object) { return distance(shownPosition(), {object.x, object.z}); };
    scene().list().forEach([&](Base& object) {
        // The hero is of a kind too and would be nearest to itself, so it is left out. At equal
        // distance the object met first stays.
        if (object.getType() == type && &object != &hero() && (!best || away(object) < away(*best)))
            best = &object;
    });
    return best;
}

} // namespace jade
