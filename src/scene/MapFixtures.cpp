/*
 * Fills a freshly entered scene from two sources: NPC placements looked up by map id, and the
 * portals and effects in the scene's own map config. Each helper takes a pooled object, sets it up
 * and then adds it to the scene.
 */
#include "scene/MapFixtures.h"

#include "common/NpcPlacement.h"
#include "engine/core/Guard.h"
#include "manager/AtlasTables.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjNpc.h"
#include "scene/obj/ObjPortal.h"

namespace jade {
namespace {

void placeNpc(GameScene& scene, const std::string& npcId, const NpcPlacement& placement) {
    // Looked up before an instance is taken from the pool, so an id without a row fails with
    // nothing half set up.
    const RowPtr<NpcRow> row = excel::Npc.at(npcId);
    ObjNpc& npc = ObjNpc::popInstance();
    npc.npcId = npcId;
    npc.row = row;
    npc.x = placement.standingX();
    npc.z = placement.standingZ();
    scene.add(npc);
    // Comes after the add, so a way given by the placement has the last word.
    if (const std::optional<int> way = placement.way()) npc.way = static_cast<Way>(*way);
}

void placePortal(const MapPortal& entry, bool showsDestination) {
    ObjPortal& portal = ObjPortal::popInstance();
    const std::optional<int> mapId = entry.targetMapId();
    // A portal with no target, or one whose scene row is missing, is still placed; it just gets no
    // name here.
    if (const auto destination = mapId ? excel::Scene.findOrLog(*mapId) : nullptr) {
        portal.hasName = showsDestination;
        portal.name = destination->name;
    }
    portal.init("Effect/10002", 0, Effect::Show::looping());
    portal.addAt(entry.x, entry.y);
}

void placeEffect(const MapEffect& entry) {
    const std::string model = effectPath(entry.id);
    Effect& effect = *Effect::popInstance();
    effect.init(model, 0, Effect::Show::looping());
    if (const auto timing = excel::ActionTime.find(model); timing && timing->floor) effect.setFloor();
    effect.checkTransparent = false;
    effect.addAt(entry.x, entry.y);
}

} // namespace

void placeMapFixtures(GameScene& scene, const SceneRow& row) {
    guard({"the map's NPCs"}, [&] {
        // The inner guard confines a failure to one NPC; the outer one covers fetching the list,
        // so portals and effects still follow.
        for (const auto& npc : npc::getMapNpcs(scene.mapId))
            guard({"NPC", npc.first}, [&] { placeNpc(scene, npc.first, npc.second); });
    });
    for (const auto& [key, portal] : scene.mapConfig().portals) placePortal(portal, row.destinationName);
    for (const auto& [key, effect] : scene.mapConfig().effects) placeEffect(effect);
}

} // namespace jade
