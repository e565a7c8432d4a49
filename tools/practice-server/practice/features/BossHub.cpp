// The boss hub: which bosses a role may hunt and where, the kills counted towards each field boss's higher
// boss, the entries left for the personal bosses, the bosses that made-up players summon, and the boss
// score with its levels and its trade of character levels for score. `bossborn` announces a boss, and
// `elite` has a made-up player summon one.

#include "common/SceneTables.h"
#include "module/battleBoos/BattleBoosTables.h"
#include "module/mission/FubenTables.h"
#include "module/monthCard/MonthCardTables.h"
#include "practice/Server.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/DailyDungeons.h"
#include "practice/features/Levels.h"
#include "practice/features/People.h"
#include "practice/features/TopUp.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "store/ItemTables.h"

namespace jade::practice {
namespace {

constexpr int personalBoss = 2; ///< The kind of dungeon.
constexpr std::int64_t eliteSeconds = 30 * 60;

struct BossScore {
    int level = 0;
    std::int64_t score = 0;
    std::map<std::string, std::int64_t> fieldKills; ///< By field boss, towards its higher boss.
};

/// An elite that a player summoned, with its map and the moment it leaves (0: it stays).
struct Elite {
    std::string monsterId;
    int mapId = 0;
    std::string caller;
    std::int64_t leavesAt = 0;
};

std::int64_t killsNeeded(const JizhanRow& row) {
    return row.killNum.empty() ? 0 : row.killNum.front().kills;
}

/// The card as the hub names it: by the item that starts it.
std::string cardName(int tier) {
    for (const auto& [id, item] : excel::Item)
        if (item->clickClosure.size() >= 2 && item->clickClosure[0] == Literal("monthCard") &&
            item->clickClosure[1] == Literal(tier))
            return item->name;
    return excel::monthCard.at(tier)->name;
}

} // namespace

class BossHub : public Feature<BossHub> {
public:
    BossHub() {
        on<request::bossQueryKill>(&BossHub::killList);
        on<request::bossforeshowWorldBoss>(&BossHub::fieldList);
        on<request::bossforeshowFubenInfo>(&BossHub::personalList);
        on<request::bossEnterMap>(&BossHub::enterMap);
        on<request::bossQueryVariable>([this](Role& role) { eliteList(role); });
        on<request::bossforeshowSuzerainInfo>(&BossHub::score);
        on<request::bossforeshowUpgradeSuzerain>(&BossHub::promote);
        on<request::bossforeshowBossScoreInfo>(&BossHub::exchangeInfo);
        on<request::bossforeshowSubLvForBossScore>(&BossHub::exchange);
        Bag::keepAsAmount("item_bossScoreExp", gainScore);
        on<request::bossforeshowGotoNpc>([](Role& role, const request::bossforeshowGotoNpc& way) {
            Travel::flyToNpc(role, way.npcId, static_cast<int>(way.npcMap));
        });
        on<request::bossforeshowGotoBoss>([](Role& role, const request::bossforeshowGotoBoss& way) {
            Travel::hunt(role, way.bossId, static_cast<int>(way.mapId));
        });
        command("bossborn [ID MAP]", [](Role& role, Arguments& line) {
            const std::string id = line.isEmpty() ? "monster_10017" : line.word();
            const int mapId = static_cast<int>(line.number(1, 511, 221));
            role.send(server::bossforeshowBossBorn{id, mapId});
        });
        command("elite [ID MAP]", [this](Role& role, Arguments& line) {
            const std::string id = line.isEmpty() ? "monster_10014" : line.word();
            summon(id, static_cast<int>(line.number(1, 511, 92)), People::regulars().front()->name,
                   eliteSeconds);
            eliteList(role);
        });
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            if (excel::jizhan.find(kill.monsterId))
                ++kill.killer.state<BossScore>().fieldKills[kill.monsterId];
        });
    }

private:
    /// The field bosses, each on the maps where it comes back.
    static void killList(Role& role) {
        server::bossQueryKill reply;
        for (const auto& [id, row] : excel::jizhan)
            if (row->superId != "") reply.list.push_back({id, row->mapTbl});
        role.send(reply);
    }

    static void fieldList(Role& role) {
        const BossScore& state = role.state<BossScore>();
        server::bossforeshowWorldBoss reply;
        for (const auto& [id, row] : excel::jizhan) {
            if (row->superId.empty() || row->superId == id) continue;
            const auto kills = state.fieldKills.find(id);
            reply.bossList.push_back(
                {id, kills == state.fieldKills.end() ? 0 : kills->second, killsNeeded(*row)});
        }
        role.send(reply);
    }

    static void personalList(Role& role) {
        server::bossforeshowFubenInfo reply;
        for (const auto& [id, row] : excel::Fuben)
            if (row->fubenType == personalBoss)
                reply.infoList.push_back({id, DailyDungeons::entriesLeftToday(role, id)});
        role.send(reply);
    }

    /// A personal boss's dungeon, for its scrolls, or a map that a window leads to, such as the calendar's
    /// online hunting maps.
    static void enterMap(Role& role, const request::bossEnterMap& request) {
        const int mapId = static_cast<int>(request.mapId);
        for (const auto& [id, row] : excel::Fuben) {
            if (row->fubenType != personalBoss || row->mapId != mapId) continue;
            // What the hub shows under the boss is asked for here, before the scrolls are taken.
            require(role.level >= row->lvCap, fmt::format("需要{}级才能挑战", row->lvCap));
            const int rebirths = excel::Scene.at(mapId)->zhuan;
            require(role.zhuan >= rebirths, fmt::format("需要{}转才能挑战", rebirths));
            if (row->monthCardId > 0 && !TopUp::holdsCard(role, row->monthCardId))
                refuse(fmt::format("需要{}才能挑战", cardName(row->monthCardId)));
            require(DailyDungeons::entriesLeftToday(role, id) > 0, "今日挑战次数已用完");
            return Wallet::chargeFor(role, {{row->needItemId, row->needCnt}}, [&] {
                DailyDungeons::spendEntry(role, id);
                DailyDungeons::start(role, id);
            });
        }
        World::requireEntry(role, mapId);
        World::teleport(role, World::zoneOf(mapId));
    }

    /// The elites that still live, with the seconds they have left.
    void eliteList(Role& role) {
        const std::int64_t now = Calendar::now();
        if (!std::exchange(isSeeded_, true))
            elites_.insert(elites_.begin(), {{"monster_10003", 33, "系统", 0},
                                             {"monster_10008", 153, "醉卧沙场", now + eliteSeconds},
                                             {"monster_10012", 73, "月下独酌", now + 10 * 60}});
        std::erase_if(elites_,
                      [now](const Elite& elite) { return elite.leavesAt != 0 && elite.leavesAt <= now; });
        server::bossQueryVariable reply;
        for (const Elite& elite : elites_)
            reply.list.push_back(
                {elite.monsterId, elite.mapId, elite.leavesAt == 0 ? 0 : elite.leavesAt - now, elite.caller});
        role.send(reply);
    }

    /// Puts the boss on its map, where it stays until it is killed.
    void summon(const std::string& monsterId, int mapId, const std::string& caller, std::int64_t seconds) {
        require(excel::Monster.find(monsterId) != nullptr, "没有这个BOSS");
        Zone& zone = World::zoneOf(mapId);
        zone.add<Monster>(monsterId, zone.arrivalPoint());
        elites_.push_back({monsterId, mapId, caller, Calendar::now() + seconds});
    }

    std::vector<Elite> elites_;
    bool isSeeded_ = false;

    static void score(Role& role) {
        const BossScore& state = role.state<BossScore>();
        role.send(server::bossforeshowSuzerainInfo{state.level, state.score});
    }

    static void promote(Role& role) {
        BossScore& state = role.state<BossScore>();
        const auto row = excel::LordScore.at(state.level);
        require(row->consume_num != 0, "已达到最高等级");
        require(state.score >= row->consume_num, "BOSS积分不足");
        state.score -= row->consume_num;
        ++state.level;
        score(role);
    }

    /// From a level given up, a reward or an essence used: the score tab shows it.
    static void gainScore(Role& role, std::int64_t count) {
        BossScore& state = role.state<BossScore>();
        state.score += count;
        role.send(server::bossforeshowUpdateBossScore{state.score});
    }

    static void exchangeInfo(Role& role) {
        role.send(server::bossforeshowBossScoreInfo{role.level, role.level - 1});
    }

    /// Gives up a character level for score.
    static void exchange(Role& role) {
        const auto row = excel::BossScore.find(role.level);
        require(row, "等级不足");
        Wallet::charge(role, {{row->consumeId, row->consumeNum}});
        gainScore(role, row->scoreNum);
        Levels::setLevel(role, role.level - 1);
        exchangeInfo(role);
    }
};

PRACTICE_FEATURE(BossHub)

} // namespace jade::practice
