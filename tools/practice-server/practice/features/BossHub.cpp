// The boss hub: which bosses a role may hunt and where, the kills counted towards each field boss's higher
// boss, the entries left for the personal bosses, the bosses that made-up players summon, and the boss
// score with its levels and its trade of character levels for score. `bossborn` announces a boss.

#include "module/battleBoos/BattleBoosTables.h"
#include "module/mission/FubenTables.h"
#include "practice/Server.h"
#include "practice/features/Levels.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

constexpr int personalBoss = 2; ///< The kind of dungeon.
constexpr std::int64_t eliteSeconds = 30 * 60;

struct BossScore {
    int level = 0;
    std::int64_t score = 0;
    std::map<std::string, std::int64_t> fieldKills; ///< By field boss, towards its higher boss.
};

/// Elites that made-up players summoned, each with its map and the moment it leaves.
struct Elite {
    const char* monsterId;
    int mapId;
    const char* caller;
    std::int64_t secondsLeft;
};

const Elite elites[] = {{"monster_10003", 33, "系统", 0},
                        {"monster_10008", 153, "醉卧沙场", eliteSeconds},
                        {"monster_10012", 73, "<color=red>月下独酌", 10 * 60}};

std::int64_t killsNeeded(const JizhanRow& row) {
    return row.killNum.empty() ? 0 : row.killNum.front().kills;
}

} // namespace

class BossHub : public Feature<BossHub> {
public:
    BossHub() {
        on<request::bossQueryKill>(&BossHub::killList);
        on<request::bossforeshowWorldBoss>(&BossHub::fieldList);
        on<request::bossforeshowFubenInfo>(&BossHub::personalList);
        on<request::bossQueryVariable>(&BossHub::eliteList);
        on<request::bossforeshowSuzerainInfo>(&BossHub::score);
        on<request::bossforeshowUpgradeSuzerain>(&BossHub::promote);
        on<request::bossforeshowBossScoreInfo>(&BossHub::exchangeInfo);
        on<request::bossforeshowSubLvForBossScore>(&BossHub::exchange);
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
            if (row->fubenType == personalBoss) reply.infoList.push_back({id, row->enterCap});
        role.send(reply);
    }

    static void eliteList(Role& role) {
        server::bossQueryVariable reply;
        for (const Elite& elite : elites)
            reply.list.push_back({elite.monsterId, elite.mapId, elite.secondsLeft, elite.caller});
        role.send(reply);
    }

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

    static void exchangeInfo(Role& role) {
        role.send(server::bossforeshowBossScoreInfo{role.level, role.level - 1});
    }

    /// Gives up a character level for score.
    static void exchange(Role& role) {
        const auto row = excel::BossScore.find(role.level);
        require(row, "等级不足");
        Wallet::pay(role, Currency::BindMoney, row->consumeNum);
        BossScore& state = role.state<BossScore>();
        state.score += row->scoreNum;
        Levels::setLevel(role, role.level - 1);
        role.send(server::bossforeshowUpdateBossScore{state.score});
        exchangeInfo(role);
    }
};

PRACTICE_FEATURE(BossHub)

} // namespace jade::practice
