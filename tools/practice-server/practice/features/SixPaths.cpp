// The six-path floors. The stay runs from the first floor, and ends with the calendar's session in which it
// began; a floor's boss leaves the tokens that the next floor asks for, and the floor's guide leads on.

#include "practice/features/SixPaths.h"

#include "module/dailyActivity/ActivityTables.h"
#include "module/mission/BossTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/ActivityCalendar.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr std::string_view chain = "ldlh";
constexpr std::string_view firstFloor = "ldlh_1";
constexpr std::int64_t staySeconds = 30 * 60;
constexpr std::int64_t ticksPerSecond = 20;
/// Across the floor from where the role arrives.
constexpr Point bossGround{200, 120};

/// The floor that a role stands on, and the end of its stay.
struct SixPathStay {
    std::string floor;       ///< The key of its row; empty off the floors.
    int storey = 0;          ///< From 1.
    std::int64_t endsAt = 0; ///< Unix seconds.
    bool isBossDown = false;
};

std::optional<std::pair<std::string, int>> floorOfMap(int mapId) {
    for (const auto& [key, row] : excel::Boss)
        if (row->mapType == chain && std::ranges::count(row->mapId, mapId) > 0)
            return std::pair{key, std::atoi(key.c_str() + chain.size() + 1)};
    return std::nullopt;
}

std::string floorKey(int storey) {
    return fmt::format("{}_{}", chain, storey);
}

std::string bossOf(int storey) {
    return fmt::format("monster_{}", 10000 + storey);
}

/// Half an hour, and no later than the close of the calendar's session of the six paths in which it begins.
std::int64_t stayEnds() {
    const std::int64_t now = Calendar::now();
    std::int64_t ends = now + staySeconds;
    for (const auto& [key, row] : excel::ActivityMgr)
        if (key.starts_with(chain))
            if (const auto closes = ActivityCalendar::closingOf(key, now)) ends = std::min(ends, *closes);
    return ends;
}

std::int64_t needed(const BossRow& row) {
    return row.needCnt.empty() ? 0 : row.needCnt.front();
}

void report(Role& role) {
    const SixPathStay& stay = role.state<SixPathStay>();
    const auto row = excel::Boss.at(stay.floor);
    role.send(server::bossLdlh{.bossAlive = !stay.isBossDown,
                               .hasNextFloor = row->isOverMap != 1,
                               .itemId = row->needItemId,
                               .itemCntNeed = static_cast<int>(needed(*row)),
                               .secLeft = std::max<std::int64_t>(0, stay.endsAt - Calendar::now()),
                               .bossConfigId = stay.floor});
}

void moveTo(Role& role, const std::string& floor) {
    const int mapId = excel::Boss.at(floor)->mapId.at(0);
    World::requireEntry(role, mapId);
    Zone& zone = World::openInstance(mapId);
    World::teleport(role, zone);
}

void arrive(Role& role, int mapId) {
    SixPathStay& stay = role.state<SixPathStay>();
    const auto floor = floorOfMap(mapId);
    if (!floor) return stay.floor.clear();
    stay.floor = floor->first;
    stay.storey = floor->second;
    stay.isBossDown = false;
    Player& player = World::playerOf(role);
    player.zone().add<Monster>(bossOf(stay.storey), player.zone().terrain.nearestFree(bossGround));
    report(role);
}

void onKill(Role& role, const std::string& monsterId) {
    SixPathStay& stay = role.state<SixPathStay>();
    if (stay.floor.empty() || monsterId != bossOf(stay.storey)) return;
    stay.isBossDown = true;
    const auto row = excel::Boss.at(stay.floor);
    if (!row->needItemId.empty() && needed(*row) > 0) Bag::give(role, row->needItemId, needed(*row), true);
    report(role);
}

} // namespace

SixPaths::SixPaths() {
    on<request::bossGoToBoss>([](Role& role) {
        const SixPathStay& stay = role.state<SixPathStay>();
        require(!stay.floor.empty() && !stay.isBossDown, "守关魔王已被击杀");
        Travel::hunt(role, bossOf(stay.storey), World::placeOf(role).mapId);
    });
    on<request::bossGoToNpc>([](Role& role) {
        const SixPathStay& stay = role.state<SixPathStay>();
        require(!stay.floor.empty(), "不在六道轮回中");
        // The guides stand one a floor, numbered on from the town's.
        Travel::walkToNpc(role, fmt::format("npc_{}", 55 + stay.storey), World::placeOf(role).mapId);
    });
    listen<EnteredMap>([](const EnteredMap& entry) { arrive(entry.role, entry.mapId); });
    listen<MonsterKilled>([](const MonsterKilled& kill) { onKill(kill.killer, kill.monsterId); });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksPerSecond != 0) return;
        for (Role* role : Accounts::instance().online()) {
            const SixPathStay& stay = role->state<SixPathStay>();
            if (!stay.floor.empty() && Calendar::now() >= stay.endsAt) World::leaveInstance(*role);
        }
    });
}

void SixPaths::goOn(Role& role, const std::string& floor) {
    SixPathStay& stay = role.state<SixPathStay>();
    if (stay.floor.empty()) {
        require(floor == firstFloor, "请从第一层进入六道轮回");
        stay.endsAt = stayEnds();
        return moveTo(role, floor);
    }
    require(floor == stay.floor, "请找本层的轮回引渡人");
    const auto row = excel::Boss.at(floor);
    require(row->isOverMap != 1, "已是最后一层");
    require(stay.isBossDown, "请先击败本层的守关魔王");
    const std::int64_t count = needed(*row);
    if (!row->needItemId.empty()) Wallet::charge(role, {{row->needItemId, count, "轮回令不足"}});
    moveTo(role, floorKey(stay.storey + 1));
}

PRACTICE_FEATURE(SixPaths)

} // namespace jade::practice
