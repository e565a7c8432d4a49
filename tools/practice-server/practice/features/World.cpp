/*
 * Runs the maps: shared zones, built when first asked for and then kept, and instances, dropped
 * once empty. Each role has one Player for as long as its state lasts, and moves between zones
 * through `enter`, which calls `leave` for the old zone, admits the player to the new one and then
 * announces EnteredMap. Login, teleports and portals all end there. Each tick advances the zones
 * first, then picks up loot and tries portals for their players, and last closes the empty
 * instances.
 */
#include "practice/features/World.h"

#include "practice/world/Monster.h"
#include "practice/world/Orders.h"
#include "practice/world/Population.h"
#include "practice/world/Things.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr Constant<int> firstMap{"xinshoucun"};
constexpr double portalRadius = 56;
// Bounds the coordinates of the map command, and is also the highest map id that it accepts.
constexpr std::int64_t farthest = 30000;

// Outlives the stay in any one zone, so a role that logs out keeps its Player and the place to
// come back to.
struct Presence {
    std::shared_ptr<Player> player;
    std::optional<Location> lastOutside; ///< Where it last left a zone that everybody shares.
    // As of the last tick, or set by `enter`; a portal works only when this turns from false to
    // true.
    bool isOnPortal = false;
};

// A scene row alone is not enough: the map file that it names must exist too.
bool isMap(std::int64_t mapId) {
    const RowPtr<SceneRow> scene = excel::Scene.find(mapId);
    return scene && MapModule::exists(scene->mapFile);
}

Point besideOf(Player& player) {
    return player.zone().roomyPoint(player.position() + Point{180, 0}, {120, 200});
}

} // namespace

World::World() {
    listen<LoggedIn>(&World::onLoggedIn);
    listen<LoggedOut>([this](const LoggedOut& logout) { leave(logout.role); });
    listen<Tick>(&World::onTick);
    listen<Healing>([](const Healing& potion) { playerOf(potion.role).restore(potion.hp, potion.mp); });

    on<request::sceneEnterOk>([](Role& role) {
        Player& player = playerOf(role);
        // `leave` clears this, so it holds from the client's answer to `sceneEnter` until the next
        // change of map.
        player.hasMapBuilt = true;
        player.sendBuffs();
        if (player.isHunting()) role.send(server::skillHunt{.type = 1}); // The client has just cleared it.
    });
    on<request::sceneMove>([](Role& role, const request::sceneMove& move) {
        playerOf(role).setOrder(orders::walk(Point::of(move.x, move.z)));
    });
    on<request::sceneJoystick>([](Role& role, const request::sceneJoystick& stick) {
        playerOf(role).setOrder(orders::steer(Point::of(stick.dx, stick.dz)));
    });
    on<request::sceneJoystickStop>([](Role& role) {
        // Ends only a steering order; any other that has replaced it since goes on.
        if (Player& player = playerOf(role); player.order() && player.order()->isSteering())
            player.setOrder(nullptr);
    });
    on<request::sceneLeave>(leaveInstance);
    addCommands();
}

void World::addCommands() {
    command("map ID [X Z]", [](Role& role, Arguments& line) {
        Zone& zone = zoneOf(line.number(1, farthest));
        const Point arrival = zone.arrivalPoint();
        // Without coordinates the arrival point stands in, each on its own: with X alone, Z is
        // still the arrival's.
        const std::int64_t x = line.number(-farthest, farthest, std::llround(arrival.x));
        teleport(role, zone, Point::of(x, line.number(-farthest, farthest, std::llround(arrival.z))));
    });
    command("monster ID [COUNT]", [](Role& role, Arguments& line) {
        const std::string id = line.word();
        require(excel::Monster.contains(id), "没有这种怪物");
        Player& player = playerOf(role);
        for (std::int64_t left = line.number(1, 500, 1); left > 0; --left)
            player.zone().add<Monster>(id, besideOf(player));
    });
    command("loot ID [COUNT]", [](Role& role, Arguments& line) {
        const RewardItem item{.itemId = line.word(), .cnt = line.number(1, 1'000'000, 1)};
        require(BagManager::getItemDataById(item.itemId), "没有这种物品");
        Player& player = playerOf(role);
        Loot::scatter(player.zone(), besideOf(player), {item}, nullptr);
    });
    command("crowd N", [](Role& role, Arguments& line) {
        const Player& player = playerOf(role);
        setCrowd(player.zone(), player.position(), static_cast<int>(line.number(0, Options::largestCrowd)));
    });
}

Player& World::playerOf(Role& role) {
    std::shared_ptr<Player>& player = role.state<Presence>().player;
    if (!player) player = std::make_shared<Player>(role);
    return *player;
}

Player& World::livingPlayerOf(Role& role) {
    Player& player = playerOf(role);
    require(player.isAlive(), "死亡状态下无法操作");
    return player;
}

// Inside an instance this gives the instance's own map and position; `lastOutside` counts only off
// the map. A role that has been nowhere starts at the first map's arrival, which is then
// remembered.
Location World::placeOf(Role& role) {
    if (const Player& player = playerOf(role); player.isOnMap())
        return {player.zone().mapId, player.position()};
    std::optional<Location>& last = role.state<Presence>().lastOutside;
    if (!last) last = Location{firstMap(), zoneOf(firstMap()).arrivalPoint()};
    return *last;
}

std::optional<double> World::distance(Role& one, Role& other) {
    if (!playerOf(one).sharesZoneWith(playerOf(other))) return std::nullopt;
    return practice::distance(playerOf(one).position(), playerOf(other).position());
}

Zone& World::zoneOf(std::int64_t mapId) {
    require(isMap(mapId), "地图不存在");
    const int id = static_cast<int>(mapId);
    // Builds the zone only if the id is new. A map's entries stay where they are as others are
    // added, so the reference returned remains good.
    const auto [entry, isNew] = instance().zones_.try_emplace(id, id);
    Zone& zone = entry->second;
    if (isNew) {
        populate(zone, true);
        setCrowd(zone, zone.arrivalPoint(), Server::instance().options.crowd);
    }
    return zone;
}

// Held by pointer, so the zone keeps its address while the list grows. Someone must enter before a
// tick ends, or that tick closes it.
Zone& World::openInstance(int mapId) {
    Zone& zone = *instance().instances_.emplace_back(std::make_unique<Zone>(mapId));
    populate(zone, false);
    return zone;
}

// Compares addresses, not map ids, since an instance can have the same map id as a shared zone.
bool World::isInstance(const Zone& zone) const {
    return std::ranges::count(instances_, &zone, &std::unique_ptr<Zone>::get) > 0;
}

void World::requireEntry(const Role& role, std::int64_t mapId) {
    require(isMap(mapId), "地图不存在");
    const RowPtr<SceneRow> scene = excel::Scene.at(mapId);
    require(role.level >= scene->lv, fmt::format("{}需要{}级才能进入", scene->name, scene->lv));
    require(role.zhuan >= scene->zhuan, fmt::format("{}需要{}转才能进入", scene->name, scene->zhuan));
}

void World::teleport(Role& role, Zone& zone, Point point) {
    Player& player = playerOf(role);
    require(player.isOnMap(), "角色不在线");
    player.rest();
    role.send(server::sceneTranStart{});
    // Another zone means a full entry, with `sceneEnter` in place of `sceneTranFinish`. Within one
    // zone the player is only moved, and no EnteredMap is told.
    if (&player.zone() != &zone) return instance().enter(role, zone, point);
    player.placeAt(zone.placeNear(point, &player));
    role.send(server::sceneTranFinish{});
}

void World::leaveInstance(Role& role) {
    // Outside an instance this does nothing. Login has filled `lastOutside` through `placeOf`
    // before any instance can be entered.
    if (instance().isInstance(playerOf(role).zone()))
        teleport(role, role.state<Presence>().lastOutside.value());
}

void World::onLoggedIn(const LoggedIn& login) {
    const Location place = placeOf(login.role);
    if (Player& player = playerOf(login.role); !player.isAlive()) player.recover();
    enter(login.role, zoneOf(place.mapId), place.point);
}

void World::enter(Role& role, Zone& zone, Point point) {
    Presence& presence = role.state<Presence>();
    Player& player = playerOf(role);
    // Must come before `placeAt`: it records the position in the old zone, which the new one would
    // overwrite.
    leave(role);
    if (!player.isAlive()) player.recover();
    player.placeAt(zone.placeNear(point));
    zone.admit(presence.player);
    // The arrival may lie on a portal, which would otherwise send the player on at the next tick.
    // He has to step off it first.
    presence.isOnPortal = true;
    role.send(server::sceneEnter{.mapId = zone.mapId,
                                 .objId = player.id(),
                                 .x = static_cast<int>(player.position().x),
                                 .z = static_cast<int>(player.position().z)});
    // Told last, so that listeners find the player already in the new zone, as the war god does
    // when it is placed beside him.
    tell(EnteredMap{role, zone.mapId});
}

void World::leave(Role& role) {
    Player& player = playerOf(role);
    if (!player.isOnMap()) return;
    // Only a logout ends the order here; on a change of map it is left, so that a journey can
    // continue.
    if (!role.isOnline()) player.rest();
    // Read before the removal, while the player still has a zone. An instance leaves the old
    // value, so logging out inside one brings the role back outside.
    if (!isInstance(player.zone())) role.state<Presence>().lastOutside = placeOf(role);
    player.hasMapBuilt = false;
    player.zone().remove(player);
}

void World::onTick(const Tick&) {
    std::vector<Zone*> all; // A tick can open more.
    for (auto& [id, zone] : zones_) all.push_back(&zone);
    for (const auto& zone : instances_) all.push_back(zone.get());
    for (Zone* zone : all) {
        zone->tick();
        for (Player* player : zone->players()) {
            if (player->canBeStruck()) orders::pickUpUnderfoot(*player);
            if (player->canBeStruck() && !isInstance(*zone)) usePortal(*player);
        }
    }
    // Waits until the loop is over, as `all` holds bare pointers to these zones.
    std::erase_if(instances_, [](const auto& zone) { return zone->players().empty(); });
}

/// A portal works as it is stepped on. The order goes on beyond it only if it is a journey.
void World::usePortal(Player& player) {
    const MapPortal* portal = nullptr;
    for (const auto& [id, each] : player.zone().map.portals)
        if (each.targetMapId() && practice::distance(player.position(), {each.x, each.y}) < portalRadius)
            portal = &each;
    // Records the new state on every call, and goes on only at the step inside. With a radius of
    // 56, moving from 60 to 50 away works the portal; from 50 to 40 does not.
    if (std::exchange(player.role().state<Presence>().isOnPortal, portal != nullptr) || !portal) return;
    // The flag is already set, so a player whose order passes this portal by must step off and on
    // again to use it.
    if (player.order() && !player.order()->takesPortalTo(*portal->targetMapId())) return;

    player.attempt([&] {
        // The checks come first, so a refusal leaves the player's order and place as they were.
        requireEntry(player.role(), *portal->targetMapId());
        Zone& beyond = zoneOf(*portal->targetMapId());
        if (!player.order() || !player.order()->outlastsMap()) player.rest();
        enter(player.role(), beyond, beyond.arrivalPoint(portal->gotoEntityId));
    });
}

PRACTICE_FEATURE(World)

} // namespace jade::practice
