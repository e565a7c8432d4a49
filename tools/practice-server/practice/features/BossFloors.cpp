// The floors of the boss maps. Each kind has its own door: the home asks for a VIP level or gold, the hall
// for level 70, a token and bound money, the temple for the level of the floor and bound gold, the rebirth
// floors for the floor of one's rebirths and a scroll. On a boss floor the hero is told when each boss comes
// back. The treasure dungeon takes two entries a day.

#include "practice/features/BossFloors.h"

#include "module/mission/BossTables.h"
#include "module/mission/FubenTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/SixPaths.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/Population.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr int treasureDungeon = 12;
constexpr int treasureEntries = 2;
constexpr std::array templeLevels{60, 75, 85, 95};
constexpr std::string_view floorKinds[] = {"bzj", "bzsd", "wzsd", "zssd"};

struct TreasureRuns {
    int left = treasureEntries;
};

bool isBossFloor(int mapId) {
    for (const auto& [key, row] : excel::Boss)
        if (std::ranges::find(floorKinds, row->mapType) != std::end(floorKinds) &&
            std::ranges::find(row->mapId, mapId) != row->mapId.end())
            return true;
    return false;
}

int floorOfKey(const std::string& key) {
    const auto underscore = key.rfind('_');
    return underscore == std::string::npos ? 1 : std::max(1, std::atoi(key.c_str() + underscore + 1));
}

int rebirthFloor(const Role& role) {
    if (role.zhuan >= 11) return 8;
    if (role.zhuan >= 1) return (role.zhuan + 1) / 2 + 2;
    return role.level >= 70 ? 2 : 1;
}

/// Checks and takes what the floor asks of the role.
void admit(Role& role, const std::string& key, const BossRow& row, int floor) {
    if (row.mapType == "bzj") {
        const int needed = floorOfKey(key);
        if (role.vipLv >= needed) return;
        require(role.vipLv >= 1 && role.vipLv <= static_cast<int>(row.vipLvGold.size()),
                fmt::format("需要VIP{}才能进入", needed));
        Wallet::pay(role, Currency::Gold, row.vipLvGold[static_cast<std::size_t>(role.vipLv - 1)]);
    } else if (row.mapType == "bzsd") {
        require(role.level >= 70, "等级不足70级");
        const std::int64_t tokens = row.needCnt.empty() ? 0 : row.needCnt.front();
        Wallet::charge(role, {{row.needItemId, tokens, "霸者令不足"}, {Currency::BindMoney, row.bindMoney}});
    } else if (row.mapType == "wzsd") {
        require(floor <= static_cast<int>(templeLevels.size()) &&
                    role.level >= templeLevels[static_cast<std::size_t>(floor - 1)],
                "等级不足，无法进入该层");
        Wallet::pay(role, Currency::BindGold, row.bindGold);
    } else if (row.mapType == "zssd") {
        require(floor == rebirthFloor(role), "转生次数不符");
        const std::int64_t scrolls = floor == 8 ? 2 : 1;
        Wallet::charge(role, {{row.needItemId, scrolls, "转生卷轴不足"}});
    }
}

void enter(Role& role, const request::bossEnter& request) {
    const auto row = excel::Boss.find(request.id);
    require(row != nullptr, "没有这个地图");
    if (row->mapType == "ldlh") return SixPaths::goOn(role, request.id);
    const int floor = static_cast<int>(request.pos);
    require(floor >= 1 && floor <= static_cast<int>(row->mapId.size()), "没有这一层");
    const int mapId = row->mapId[static_cast<std::size_t>(floor - 1)];
    World::requireEntry(role, mapId);
    admit(role, request.id, *row, floor);
    World::teleport(role, World::zoneOf(mapId));
}

} // namespace

BossFloors::BossFloors() {
    on<request::bossEnter>(enter);
    on<request::fubenMiBaoNum>(
        [](Role& role) { role.send(server::fubenMiBaoNum{.num = role.state<TreasureRuns>().left}); });
    listen<EnteredMap>([this](const EnteredMap& entry) {
        if (isBossFloor(entry.mapId)) entry.role.send(respawnList(entry.mapId));
    });
    listen<MonsterKilled>([this](const MonsterKilled& kill) { onKilled(kill.killer, kill.monsterId); });
    // Whom the targeted boss's drop goes to, or the nearest boss's: a made-up player, in the hero's team or
    // not.
    command("bossowner [NAME]", [](Role& role, Arguments& line) {
        constexpr double sight = 2000;
        Player& hero = World::playerOf(role);
        auto* boss = dynamic_cast<Monster*>(hero.target());
        if (!boss || !boss->row->isBoss())
            boss = hero.zone().nearest<Monster>(hero.position(), sight,
                                                [](const Monster& monster) { return monster.row->isBoss(); });
        require(boss != nullptr, "附近没有BOSS");
        boss->madeUpClaimant = line.isEmpty() ? People::regulars().front()->name : line.word();
        hero.select(boss);
    });
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) role->state<TreasureRuns>() = {};
    });
}

/// The bosses of the map, in the order of their places, each with the seconds until it is back.
server::bossInfo BossFloors::respawnList(int mapId) const {
    server::bossInfo list;
    for (const Spawn& spawn : monsterSpawnsOf(mapId)) {
        const auto monster = excel::Monster.find(spawn.id);
        if (!monster || !monster->isBoss()) continue;
        const auto back = backAt_.find({mapId, spawn.id});
        const std::int64_t secLeft =
            back == backAt_.end() ? 0 : std::max<std::int64_t>(0, back->second - Calendar::now());
        list.list.push_back(
            {monster->name, static_cast<int>(spawn.centre.x), static_cast<int>(spawn.centre.z), secLeft});
    }
    return list;
}

/// Everyone on the floor hears when the boss will be back.
void BossFloors::onKilled(Role& killer, const std::string& monsterId) {
    const int mapId = World::placeOf(killer).mapId;
    const auto monster = excel::Monster.find(monsterId);
    if (!monster || !monster->isBoss() || !isBossFloor(mapId)) return;
    backAt_[{mapId, monsterId}] = Calendar::now() + monster->reviveSec;
    const server::bossInfo list = respawnList(mapId);
    for (Player* player : World::zoneOf(mapId).players()) player->role().send(list);
}

void BossFloors::enterTreasureDungeon(Role& role) {
    const auto row = excel::Fuben.at(treasureDungeon);
    require(role.level >= row->lvCap, fmt::format("需要{}级才能进入", row->lvCap));
    int& left = role.state<TreasureRuns>().left;
    require(left > 0, "今日进入次数已用完");
    --left;
    World::teleport(role, World::openInstance(row->mapId));
}

PRACTICE_FEATURE(BossFloors)

} // namespace jade::practice
