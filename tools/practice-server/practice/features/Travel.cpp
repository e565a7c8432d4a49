/*
 * Moves a role to a place, an NPC, a spawn ground or a town, on foot or by teleport. Requests,
 * items and the public methods find a Location and hand it to setOut, which checks the role and
 * installs a Journey as the player's order. Stepping that Journey plans a way on each new map and
 * follows portals until it arrives. The flying methods install the same Journey and call skipAhead
 * at once, so what happens on arrival is the same either way. flyToTown and the "random" item
 * teleport directly, without a Journey.
 */
#include "practice/features/Travel.h"

#include "common/CreatureTables.h"
#include "common/NpcPlacement.h"
#include "practice/features/Bag.h"
#include "practice/features/Usables.h"
#include "practice/features/World.h"
#include "practice/world/Orders.h"
#include "practice/world/Population.h"
#include "utils/DefineTables.h"

#include <set>

namespace jade::practice {
namespace {

constexpr Constant<int> village{"xinshoucun"}, mainTown{"zhucheng"};
constexpr int beginnersLevel = 10;
/// A hunt or a gathering begins this near to the middle of its ground.
constexpr double groundReach = 260;
/// A walk shorter than this is not worth the offer of a teleport.
constexpr double longWalk = 700;

/// The portal of `from` that begins the shortest way to the other map that the role may take; null for none.
const MapPortal* firstPortal(const Role& role, int from, int to) {
    // Breadth first, so the way found crosses the fewest portals. A map is marked when it is first
    // met, which keeps loops of portals from being searched forever.
    std::set<int> seen{from};
    for (std::deque<std::pair<int, const MapPortal*>> open{{from, nullptr}}; !open.empty();
         open.pop_front()) {
        const auto [mapId, first] = open.front();
        for (const auto& [id, portal] : MapModule::load(excel::Scene.at(mapId)->mapFile).portals) {
            const std::optional<int> beyond = portal.targetMapId();
            if (!beyond || !seen.insert(*beyond).second) continue;
            // The goal is returned before the level check below, which bars only the maps passed
            // on the way; setOut asks requireEntry about a goal on another map.
            if (*beyond == to) return first ? first : &portal;
            const RowPtr<SceneRow> scene = excel::Scene.at(*beyond);
            if (role.level >= scene->lv && role.zhuan >= scene->zhuan)
                open.emplace_back(*beyond, first ? first : &portal);
        }
    }
    return nullptr;
}

class Journey : public Order {
public:
    /// One to an NPC ends beside him, who stands at the goal, rather than within the reach of it.
    Journey(Location goal, double reach, Travel::Arrival then, bool isToNpc)
        : goal_(goal), reach_(reach), then_(std::move(then)), isToNpc_(isToNpc) {}

    // Returns true while the walk goes on and false once it has arrived. mapId_ starts at 0 and
    // skipAhead sets it to the goal's map, so planning runs when a walk begins and after each
    // portal, but not after a teleport to the goal.
    bool step(Player& player) override {
        const bool isNewMap = std::exchange(mapId_, player.zone().mapId) != player.zone().mapId;
        if (isNewMap && !plan(player)) {
            skipAhead(player);
            return true;
        }
        const bool isThere = portal_    ? player.approach({portal_->x, portal_->y}, 0)
                             : isToNpc_ ? player.approach(standing_, 0)
                                        : player.approach(goal_.point, reach_);
        if (isNewMap && !isThere) announce(player);
        if (!isThere) return true;
        if (portal_) { // It has not worked: the player began on it, or is in an instance.
            skipAhead(player);
            return true;
        }

        // Halting comes before then_, which may start a hunt or give the player a new order.
        player.halt();
        tell(Arrived{player.role(), goal_});
        if (then_) then_(player.role());
        return false;
    }
    bool takesPortalTo(int mapId) const override { return portal_ && portal_->targetMapId() == mapId; }
    bool outlastsMap() const override { return true; }

    /// Teleports to the goal, where the journey then ends as usual. It lands beside the goal, at the left
    /// edge of its reach and a step behind, or beside an NPC, on his left unless a wall stands there.
    void skipAhead(Player& player) {
        // Held here and set again below, because the teleport may drop the player's order. This
        // journey must already be that order when skipAhead is called.
        const OrderPtr self = player.order();
        if (isToNpc_) {
            const Zone& there =
                player.zone().mapId == goal_.mapId ? player.zone() : World::zoneOf(goal_.mapId);
            // Worked out before the teleport, since the next step will find mapId_ already on the
            // goal's map and will not plan.
            standing_ = orders::besideNpc(there.terrain, goal_.point);
        }
        // A reach of 260 shifts the landing by (-247, 65), about 255 from the goal, so the next
        // step is already within reach. A reach of 0 lands on the goal itself.
        World::teleport(player.role(),
                        {goal_.mapId, isToNpc_ ? standing_ : goal_.point + Point{-0.95, 0.25} * reach_});
        mapId_ = goal_.mapId;
        portal_ = nullptr;
        player.setOrder(self);
    }

private:
    // False only when no chain of portals leads to the goal; step then teleports. On the goal's
    // own map portal_ becomes null, which turns step towards the goal.
    bool plan(const Player& player) {
        portal_ = mapId_ == goal_.mapId ? nullptr : firstPortal(player.role(), mapId_, goal_.mapId);
        if (isToNpc_ && mapId_ == goal_.mapId)
            standing_ = orders::besideNpc(player.zone().terrain, goal_.point);
        return portal_ || mapId_ == goal_.mapId;
    }

    void announce(const Player& player) const {
        if (portal_ || distance(player.position(), goal_.point) > longWalk)
            player.role().send(server::sceneAutoFind{.difMap = portal_ != nullptr});
        orders::drawPath(player);
    }

    Location goal_;
    double reach_;
    Travel::Arrival then_;
    int mapId_ = 0; ///< The map that `portal_` is on.
    const MapPortal* portal_ = nullptr;
    bool isToNpc_;
    Point standing_; ///< Beside the NPC, once on his map.
};

// Both checks come before the player is changed, so a refusal leaves his present order and hunt
// going. The journey is returned so that the flying methods can skip ahead on it.
std::shared_ptr<Journey> setOut(Role& role, Location goal, double reach, Travel::Arrival then,
                                bool isToNpc = false) {
    Player& player = World::livingPlayerOf(role);
    if (goal.mapId != player.zone().mapId) World::requireEntry(role, goal.mapId);
    const auto journey = std::make_shared<Journey>(goal, reach, std::move(then), isToNpc);
    player.setHunting(false);
    player.setOrder(journey);
    return journey;
}

/// The first place that `lookOn(mapId)` gives.
template <class Look>
Location locate(Role& role, std::optional<int> mapId, Look lookOn) {
    const int first = mapId.value_or(World::placeOf(role).mapId);
    require(excel::Scene.contains(first), "地图不存在");
    if (const std::optional<Point> point = lookOn(first)) return {first, *point};
    // A map that was named is the only one searched. Otherwise all scenes are tried, passing over
    // those without a map file.
    if (!mapId)
        for (const auto& [id, scene] : excel::Scene)
            if (const std::optional<Point> point =
                    MapModule::exists(scene->mapFile) ? lookOn(id) : std::nullopt)
                return {id, *point};
    refuse("找不到目标");
}

Location locateNpc(Role& role, const std::string& npcId, std::optional<int> mapId) {
    return locate(role, mapId, [&](int id) -> std::optional<Point> {
        const npc::List& npcs = npc::getMapNpcs(id);
        const auto found = npcs.find(npcId);
        if (found == npcs.end()) return std::nullopt;
        return Point{found->second.standingX(), found->second.standingZ()};
    });
}

// Monsters and gatherables share this search through the function passed in. The first spawn of
// the kind in a map's list wins.
Location locateSpawn(Role& role, const std::string& kind, std::optional<int> mapId,
                     std::vector<Spawn> spawnsOf(int)) {
    return locate(role, mapId, [&](int id) -> std::optional<Point> {
        for (const Spawn& spawn : spawnsOf(id))
            if (spawn.id == kind) return spawn.centre;
        return std::nullopt;
    });
}

std::shared_ptr<Journey> setOutToNpc(Role& role, const std::string& npcId, std::optional<int> mapId) {
    // The id is copied into the callback, which runs on arrival, when the caller's string may be
    // gone.
    const auto talk = [npcId](Role& arrived) {
        arrived.send(server::taskOpenNpcPanel{.npcId = npcId});
        tell(TalkedToNpc{arrived, npcId});
    };
    return setOut(role, locateNpc(role, npcId, mapId), 0, talk, true);
}

template <class Test>
void flyToTownNpc(Role& role, Test isWanted) {
    for (const auto& [id, placement] : npc::getMapNpcs(mainTown()))
        if (isWanted(*excel::Npc.at(id))) return Travel::flyToNpc(role, id, mainTown());
    refuse("找不到目标");
}

void onFly(Role& role) {
    Player& player = World::livingPlayerOf(role);
    if (auto* journey = dynamic_cast<Journey*>(player.order().get())) journey->skipAhead(player);
}

/// The teleporter's window, which an item can open too.
void onTransfer(Role& role, const request::roleTran& request) {
    const RowPtr<TransferRow> row = excel::transfer.find(request.id);
    require(row, "没有这个传送点");
    require(row->con.isMetBy(role.level, role.zhuan), "等级不足");
    // Called only for its refusal of the dead, so that neither they nor those who may not enter
    // lose the item taken below.
    World::livingPlayerOf(role);
    World::requireEntry(role, row->sceneRefId);
    if (!request.itemId.empty()) Bag::take(role, request.itemId);
    if (!row->npcId.empty()) return Travel::flyToNpc(role, row->npcId, row->sceneRefId);
    Travel::flyTo(role, {row->sceneRefId, World::zoneOf(row->sceneRefId).arrivalPoint(row->destinations)});
}

} // namespace

Travel::Travel() {
    on<request::sceneFly>(onFly);
    on<request::roleTran>(onTransfer);
    on<request::sceneFlyToNpc>([](Role& role, const request::sceneFlyToNpc& request) {
        flyToNpc(role, request.npcId, request.mapId);
    });
    on<request::sceneGoMapCoordinate>([](Role& role, const request::sceneGoMapCoordinate& link) {
        walkTo(role, {link.mapId, Point::of(link.posX, link.posZ)});
    });
    on<request::sceneGoMapZhaoHuan>([](Role& role, const request::sceneGoMapZhaoHuan& call) {
        flyTo(role, {call.mapId, Point::of(call.posX, call.posZ)});
    });
    on<request::sceneNpcRecycle>(
        [](Role& role) { flyToTownNpc(role, [](const NpcRow& npc) { return npc.job == NpcJob::Recycle; }); });
    on<request::sceneNpcStore>([](Role& role) {
        flyToTownNpc(role, [](const NpcRow& npc) { return npc.job == NpcJob::Warehouse; });
    });
    on<request::sceneNpcTransfer>(
        [](Role& role) { flyToTownNpc(role, [](const NpcRow& npc) { return npc.cmd.word == "cs"; }); });
    on<request::sceneAutoKuang>([](Role& role) {
        // The gathering is set without setOut, so rest() has to end a running walk or hunt first.
        World::livingPlayerOf(role).rest();
        World::playerOf(role).setOrder(orders::gatherAll(""));
    });
    command("npc ID", [](Role& role, Arguments& line) { walkToNpc(role, line.word()); });
    // flyToTown also serves the dead, so the item has to refuse them itself.
    Usables::define("back", [](Role& role, const Usables::Use&) {
        World::livingPlayerOf(role);
        flyToTown(role);
    });
    Usables::define("random", [](Role& role, const Usables::Use&) {
        Zone& zone = World::livingPlayerOf(role).zone();
        World::teleport(role, zone,
                        zone.terrain.randomPoint({}, Point::of(zone.map.width(), zone.map.height())));
    });
}

void Travel::walkTo(Role& role, Location place, Arrival then) {
    setOut(role, place, 0, std::move(then));
}

void Travel::walkToNpc(Role& role, const std::string& npcId, std::optional<int> mapId) {
    setOutToNpc(role, npcId, mapId);
}

// setOut ends any earlier hunt, so the player does not hunt on the way; the new one begins within
// 260 of the spawn's centre.
void Travel::hunt(Role& role, const std::string& monsterId, std::optional<int> mapId) {
    setOut(role, locateSpawn(role, monsterId, mapId, monsterSpawnsOf), groundReach,
           [monsterId](Role& arrived) { World::playerOf(arrived).setHunting(true, monsterId); });
}

void Travel::gather(Role& role, const std::string& collectId, std::optional<int> mapId) {
    setOut(role, locateSpawn(role, collectId, mapId, gatherableSpawnsOf), groundReach,
           [collectId](Role& arrived) { World::playerOf(arrived).setOrder(orders::gatherAll(collectId)); });
}

void Travel::flyTo(Role& role, Location place) {
    // setOut has to come first, because skipAhead puts back the order that the player then has.
    // The arrival itself is left to the next step.
    setOut(role, place, 0, {})->skipAhead(World::playerOf(role));
}

void Travel::flyToNpc(Role& role, const std::string& npcId, std::optional<int> mapId) {
    setOutToNpc(role, npcId, mapId)->skipAhead(World::playerOf(role));
}

void Travel::flyToTown(Role& role) {
    // A role of level 9 goes to the village from anywhere, one of level 10 only when he is already
    // there.
    const bool isVillager = role.level < beginnersLevel || World::placeOf(role).mapId == village();
    Zone& town = World::zoneOf(isVillager ? village() : mainTown());
    World::teleport(role, town);
}

PRACTICE_FEATURE(Travel)

} // namespace jade::practice
