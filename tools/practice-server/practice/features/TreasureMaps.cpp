/*
 * Following a treasure map stores its site on the role and walks him there; using the map then
 * pays money if he stands near that site.
 */
#include "practice/features/Bag.h"
#include "practice/features/Travel.h"
#include "practice/features/Usables.h"
#include "practice/features/World.h"
#include "practice/world/Zone.h"
#include "utils/Text.h"

namespace jade::practice {
namespace {

/// Every treasure lies where a traveller arrives on the first field.
constexpr int treasureMap = 11;
constexpr double diggingReach = 100;
constexpr std::int64_t moneyPerQuality = 5000;

struct Dig {
    Location site;
};

void follow(Role& role, const request::itemTreasureGo& request) {
    require(Bag::count(role, request.itemId) > 0, "没有这张藏宝图");
    const Location place{treasureMap, World::zoneOf(treasureMap).arrivalPoint()};
    role.state<Dig>().site = place;
    // The client gets truncated coordinates, while the stored site keeps the exact ones for the
    // distance check in dig.
    role.send(server::itemTreasureGo{place.mapId, truncated(place.point.x), truncated(place.point.z)});
    Travel::walkTo(role, place, [](Role& arrived) { arrived.send(server::itemTreasureFinish{}); });
}

void dig(Role& role, const Usables::Use& use) {
    const Location here = World::placeOf(role), site = role.state<Dig>().site;
    // Usables takes the maps only after this effect has run, so a refusal here spends none.
    require(here.mapId == site.mapId && distance(here.point, site.point) <= diggingReach, "宝藏不在这里");
    // Two maps of quality 3 used at once give 5000 * 3 * 2 = 30000.
    Bag::give(role, ItemId::money, moneyPerQuality * use.row.quality * use.count);
    role.send(server::bagItemFly{.list = {std::string(ItemId::money)}});
}

} // namespace

class TreasureMaps : public Feature<TreasureMaps> {
public:
    TreasureMaps() {
        on<request::itemTreasureGo>(follow);
        Usables::define("treasure", dig);
    }
};

PRACTICE_FEATURE(TreasureMaps)

} // namespace jade::practice
