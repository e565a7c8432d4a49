/*
 * Runs one map: owns its entities, finds room for newcomers, and tells each player what happens in
 * sight. In a tick, due tasks run first, then the entities act and report, and what they showed is
 * gathered as events. Each viewer then gets the events of objects it knew, introductions of new
 * ones and deletions of those gone. Events and removed entities are dropped at the end.
 */
#include "practice/world/Zone.h"

#include "common/NpcPlacement.h"
#include "engine/core/Guard.h"
#include "peer/AoiWriter.h"
#include "practice/world/Player.h"

#include <array>
#include <numbers>

namespace jade::practice {
namespace {

/// How far a player is told of things: well beyond the edge of the widest screen.
constexpr Point sight{1100, 750};
/// What is known stays so a little further out, or it would come and go at the edge.
constexpr double lingering = 1.15;

bool isInSight(const Entity& entity, Point eye, bool isKnown) {
    // Something unknown appears within 1100 across, but once known it stays until 1100 * 1.15 =
    // 1265.
    const Point offset = entity.position() - eye, limit = sight * (isKnown ? lingering : 1);
    return (std::abs(offset.x) < limit.x && std::abs(offset.z) < limit.z) || entity.isSeenFromAnywhere();
}

} // namespace

Zone::Zone(int id)
    : mapId(id), scene(excel::Scene.at(id)), map(MapModule::load(scene->mapFile)), terrain(map) {
    for (const auto& [npcId, placement] : npc::getMapNpcs(id))
        npcs_.push_back({placement.standingX(), placement.standingZ()});
}

Point Zone::arrivalPoint(std::string_view arrivalId) const {
    const MapArrival* area = map.findArrival(arrivalId);
    // An unknown arrival falls back to point 1, which exists on every loaded map because the
    // terrain's constructor insists on it.
    if (!area) area = map.findArrival("1");
    return roomyPoint({area->x, area->y}, Point::of(area->rangeWidth, area->rangeHeight));
}

bool Zone::hasRoomAt(Point point, double room, const Entity* ignoring) const {
    if (!terrain.isFree(point)) return false;
    // Only figures and the standing places of NPCs take up room. Loot, herbs and the like may be
    // stood upon.
    for (const auto& entity : entities_)
        if (entity.get() != ignoring && dynamic_cast<const Figure*>(entity.get()) &&
            distance(entity->position(), point) < room)
            return false;
    return std::ranges::none_of(npcs_, [&](Point npc) { return distance(npc, point) < room; });
}

Point Zone::roomyPoint(Point centre, Point size, double room, std::span<const Point> keepClear) const {
    constexpr int attempts = 40;
    const auto isRoomy = [&](Point point) {
        return hasRoomAt(point, room) &&
               std::ranges::none_of(keepClear, [&](Point clear) { return distance(clear, point) < room; });
    };
    for (int attempt = 0; attempt < attempts; ++attempt)
        if (const Point point = terrain.randomPoint(centre, size); isRoomy(point)) return point;
    // In a crowded place the wish for room is given up, and any point that the terrain offers is
    // taken.
    return terrain.randomPoint(centre, size);
}

/// Rings of spots round the point, the nearest first, each beginning beside it, where names stand apart best.
Point Zone::placeNear(Point point, const Entity* newcomer, double room) const {
    // Rings lie closer together than the usual room, so that gaps between figures are not stepped
    // over. The eighth and last is 8 * 0.6 = 4.8 times figureRoom away.
    constexpr double step = figureRoom * 0.6;
    constexpr int rings = 8;
    constexpr std::array turns{0, 180, 30, 150, 330, 210, 60, 120, 300, 240, 90, 270};
    const Point start = terrain.nearestFree(point);
    if (hasRoomAt(start, room, newcomer)) return start;
    for (int ring = 1; ring <= rings; ++ring)
        for (const int turn : turns) {
            const double angle = turn * std::numbers::pi / 180;
            const Point spot = start + Point{std::cos(angle), std::sin(angle)} * (step * ring);
            if (hasRoomAt(spot, room, newcomer)) return spot;
        }
    // With every spot taken, the newcomer shares the starting point with others.
    return start;
}

Point Zone::placeBeside(Point owner, Point side, const Entity* newcomer) const {
    // Tries the wanted side, then its mirror image: for a side of (40, 10) that is (-40, 10).
    for (const Point each : {side, Point{-side.x, side.z}})
        if (hasRoomAt(owner + each, figureRoom, newcomer)) return owner + each;
    return placeNear(owner + side, newcomer);
}

void Zone::admit(std::shared_ptr<Entity> entity) {
    ensure(!entity->isOnMap(), "object {} is on two maps", entity->id());
    entity->zone_ = *this;
    // A new viewer knows nothing yet, so its first sendTick introduces everything in sight, the
    // player's own figure included.
    if (auto* player = dynamic_cast<Player*>(entity.get())) viewers_.push_back({player, {}});
    entities_.push_back(std::move(entity));
}

void Zone::remove(Entity& entity) {
    const auto found = std::ranges::find(entities_, &entity, &std::shared_ptr<Entity>::get);
    ensure(found != entities_.end(), "object {} is not on map {}", entity.id(), mapId);
    entity.zone_ = nullptr;
    // Ownership moves to departed_ instead of ending here, so that an entity can remove itself in
    // the middle of its own method and finish it.
    departed_.push_back(std::move(*found));
    entities_.erase(found);
    std::erase_if(viewers_, [&](const Viewer& viewer) { return viewer.player.get() == &entity; });
}

Entity* Zone::find(ObjId id) const {
    const auto found = std::ranges::find(entities_, id, &Entity::id);
    return found == entities_.end() ? nullptr : found->get();
}

std::vector<Player*> Zone::players() const {
    std::vector<Player*> found;
    for (const Viewer& viewer : viewers_) found.push_back(viewer.player.get());
    return found;
}

void Zone::after(Ticks delay, std::function<void()> task) {
    // A delay of at least one tick keeps a task that schedules another from holding runDueTasks in
    // its loop for ever.
    tasks_.emplace(now() + std::max<Ticks>(delay, 1), std::move(task));
}

void Zone::show(ObjId subject, const aoi::Record& record) {
    // The record is written out at once, so later changes to the object do not alter it.
    if (!viewers_.empty()) events_.push_back({subject, aoi::writeRecord(record)});
}

void Zone::tick() {
    // A map without players stands still: nothing acts, and tasks that fall due wait until the
    // first tick with a viewer.
    if (!viewers_.empty()) {
        runDueTasks();
        // An entity removed earlier in this tick is still in the copy, and the test of its zone
        // skips it.
        for (const auto& entity : std::vector(entities_)) // A copy, because acting adds and removes.
            if (entity->zone_ == this) guard({"tick of an object"}, [&] { entity->act(); });
        for (const auto& entity : entities_) entity->report();
        // A client still building its map is sent nothing. It misses no lasting state, since
        // objects it does not know are introduced as they are when its turn comes.
        for (Viewer& viewer : viewers_)
            if (viewer.player->hasMapBuilt) sendTick(viewer);
    }
    events_.clear();
    departed_.clear();
}

void Zone::runDueTasks() {
    // Tasks are sorted by tick, so the first one not yet due ends the loop. Each is taken out
    // before it runs, which leaves it free to add new ones.
    while (!tasks_.empty() && tasks_.begin()->first <= now())
        guard({"task of a map"}, tasks_.extract(tasks_.begin()).mapped());
}

/// An introduction shows its object as the tick leaves it, so the events are only for those known before.
void Zone::sendTick(Viewer& viewer) const {
    std::vector<ByteBuffer> records;
    // Events go first in the list, so an object that has just left still shows its last deeds
    // before it is deleted.
    for (const Event& event : events_)
        if (viewer.known.contains(event.subject)) records.push_back(event.record);

    std::unordered_set<ObjId> inSight;
    for (const auto& entity : entities_) {
        // Taking each present object out of the known set leaves in it only those that are no
        // longer on the map.
        const bool isKnown = viewer.known.erase(entity->id()) > 0;
        if (isInSight(*entity, viewer.player->position(), isKnown)) {
            inSight.insert(entity->id());
            if (!isKnown) records.push_back(aoi::writeRecord(entity->introduction()));
        } else if (isKnown) {
            records.push_back(aoi::writeRecord(aoi::Del{entity->id()}));
        }
    }
    // These were removed from the zone since the viewer's last update, and the loop over the
    // entities could not meet them.
    for (const ObjId gone : viewer.known) records.push_back(aoi::writeRecord(aoi::Del{gone}));
    viewer.known = std::move(inSight);

    for (const server::sceneSync& part : aoi::tickParts(now(), records)) viewer.player->role().send(part);
}

} // namespace jade::practice
