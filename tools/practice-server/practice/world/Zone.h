#pragma once

#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "practice/world/Entity.h"
#include "practice/world/Terrain.h"

#include <span>
#include <unordered_set>

namespace jade::practice {

class Player;

/// One live map. It runs only while a player is on it, and tells each player what happens nearby.
class Zone : public Object {
public:
    /// Empty; `populate` brings in the monsters and gatherables of its tables.
    explicit Zone(int id);

    const int mapId;
    const RowPtr<SceneRow> scene;
    const MapModule& map;
    const Terrain terrain;

    /// A free point of that arrival area, or of the first when the map has no such, with room around it.
    Point arrivalPoint(std::string_view arrivalId = "1") const;
    bool isSafe(Point point) const { return map.grounds.isSafe(point.x, point.z); }
    /// A free point in the rectangle of this size around the centre that is at least `room` from every
    /// figure, every NPC and the points to keep clear, where one can be found; or else a free point of the
    /// rectangle.
    Point roomyPoint(Point centre, Point size, double room = figureRoom,
                     std::span<const Point> keepClear = {}) const;
    /// Where a figure that is brought in or moved stands, so that it is not put on another: the point itself
    /// when it has room, or else the nearest spot around it that has, or at worst the nearest free point.
    /// The newcomer, who may be on the map already, does not count. A tomb is placed so too, with its room.
    Point placeNear(Point point, const Entity* newcomer = nullptr, double room = figureRoom) const;
    /// Where a follower that keeps a place at its owner's side stands as it comes: on that side, or on the
    /// other, or else at the spot with room nearest to that side.
    Point placeBeside(Point owner, Point side, const Entity* newcomer = nullptr) const;
    /// Whether the point is free and `room` from every figure but the one named, and from every NPC.
    bool hasRoomAt(Point point, double room = figureRoom, const Entity* ignoring = nullptr) const;
    /// Figures this far apart stand clear of one another, and the names over their heads stand apart.
    static constexpr double figureRoom = 100;
    /// A tomb's two lines, its boss's name and the countdown, are wider than a name and stand as high, so the
    /// figures round it keep further off.
    static constexpr double tombRoom = 150;

    template <class T, class... Args>
    T& add(Args&&... args) {
        const auto entity = std::make_shared<T>(std::forward<Args>(args)...);
        admit(entity);
        return *entity;
    }
    void admit(std::shared_ptr<Entity> entity);
    /// The entity lives to the end of the tick.
    void remove(Entity& entity);

    template <class T = Entity>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& entity : entities_)
            if (auto* wanted = dynamic_cast<T*>(entity.get())) found.push_back(wanted);
        return found;
    }
    /// The nearest T within the radius that `accepts(T&)`; null when there is none.
    template <class T, class Test>
    T* nearest(Point centre, double radius, Test accepts) const {
        T* best = nullptr;
        for (const auto& entity : entities_) {
            const double away = distance(entity->position(), centre);
            T* candidate = away <= radius ? dynamic_cast<T*>(entity.get()) : nullptr;
            if (!candidate || !accepts(*candidate)) continue;
            best = candidate;
            radius = away;
        }
        return best;
    }
    Entity* find(ObjId id) const;
    std::vector<Player*> players() const;

    /// Runs the task in a later tick of this zone.
    void after(Ticks delay, std::function<void()> task);
    void show(ObjId subject, const aoi::Record& record);
    void tick();

private:
    struct Viewer {
        Ref<Player> player;
        std::unordered_set<ObjId> known;
    };
    struct Event {
        ObjId subject;
        ByteBuffer record;
    };

    void runDueTasks();
    void sendTick(Viewer& viewer) const;

    /// Where the NPCs of the map stand, which the client shows and nobody else may stand on.
    std::vector<Point> npcs_;
    std::vector<std::shared_ptr<Entity>> entities_, departed_;
    std::vector<Viewer> viewers_;
    std::vector<Event> events_;
    std::multimap<Ticks, std::function<void()>> tasks_;
};

} // namespace jade::practice
