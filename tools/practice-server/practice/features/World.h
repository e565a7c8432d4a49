#pragma once

#include "practice/Feature.h"
#include "practice/world/Player.h"
#include "practice/world/Zone.h"

namespace jade::practice {

/// The live maps, and who is where. The rules of what happens on a map are in practice/world.
class World : public Feature<World> {
public:
    World();

    static Player& playerOf(Role& role);
    /// `playerOf`, for a request that the dead cannot make.
    static Player& livingPlayerOf(Role& role);
    /// For a role that is offline, where it will be when it comes back.
    static Location placeOf(Role& role);
    /// None unless both are in the game, and in one zone.
    static std::optional<double> distance(Role& one, Role& other);

    /// The zone that everybody shares. Refuses an id that is no map.
    static Zone& zoneOf(std::int64_t mapId);
    /// A zone of its own, with the map's monsters, which do not return. It closes at the end of the first
    /// tick that finds nobody in it, so remember it as a Ref.
    static Zone& openInstance(int mapId);

    /// Puts the role on the free ground nearest to the point, and ends whatever it was doing.
    static void teleport(Role& role, Zone& zone, Point point);
    /// To the map's arrival, where its players come in: never onto what stands at its centre.
    static void teleport(Role& role, Zone& zone) { teleport(role, zone, zone.arrivalPoint()); }
    static void teleport(Role& role, Location place) { teleport(role, zoneOf(place.mapId), place.point); }
    /// Back to where it last was outside any instance.
    static void leaveInstance(Role& role);
    /// Refuses a map for which the role's level or rebirths are too low.
    static void requireEntry(const Role& role, std::int64_t mapId);

private:
    void onLoggedIn(const LoggedIn& login);
    void onTick(const Tick&);
    void addCommands();
    bool isInstance(const Zone& zone) const;
    void enter(Role& role, Zone& zone, Point point);
    void leave(Role& role);
    void usePortal(Player& player);

    std::map<int, Zone> zones_;
    std::vector<std::unique_ptr<Zone>> instances_;
};

} // namespace jade::practice
