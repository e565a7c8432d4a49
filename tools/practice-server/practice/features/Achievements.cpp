// Achievements: kills and levels move them on, a finished one pays its reward and its score, and the score
// raises the medal along its chain.

#include "module/achievement/AchieveTables.h"
#include "module/furnace/FurnaceTables.h"
#include "practice/Feature.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"

#include <map>

namespace jade::practice {
namespace {

// A stat at or above 0 is a running count, and below 0 it is one of these two marks. The sign
// alone therefore tells whether an achievement still counts.
constexpr std::int64_t finished = -1, taken = -2;

struct AchieveProgress {
    std::map<std::int64_t, std::int64_t> stat; ///< By achievement; absent is 0.
    std::int64_t score = 0;
};

// Lists the achievements that have an entry in the map. Those whose kind has not come up yet are
// left out, and they stand at 0.
void sendAll(Role& role) {
    const AchieveProgress& progress = role.state<AchieveProgress>();
    server::achieveAchieveInfo reply{.achieveScore = progress.score};
    for (const auto& [id, stat] : progress.stat) reply.achieveInfo.push_back({.ach_id = id, .stat = stat});
    role.send(reply);
}

/// Moves the achievements of a kind on to a count, and gives those that changed.
server::achieveUpgradeRecord advance(Role& role, std::string_view condition, std::int64_t count,
                                     bool isTotal) {
    AchieveProgress& progress = role.state<AchieveProgress>();
    server::achieveUpgradeRecord changes;
    for (const auto& [id, row] : excel::Achieve) {
        if (row->condition != condition) continue;
        // This makes an entry at 0 for a matching achievement that had none, so later full lists
        // include it even if nothing changes now.
        std::int64_t& stat = progress.stat[id];
        // Finished and taken ones stay as they are. Otherwise the next kill would turn a mark back
        // into a count, and the reward could be earned a second time.
        if (stat < 0) continue;
        // A total replaces the count and a step adds to it. With `times` 10 and a stat of 9, one
        // more kill reaches 10 and is stored as -1, not as 10.
        const std::int64_t reached = isTotal ? count : stat + count;
        const std::int64_t now = reached >= row->times ? finished : reached;
        if (now == stat) continue;
        stat = now;
        changes.achieveInfo.push_back({.ach_id = id, .stat = stat});
    }
    return changes;
}

void tell(Role& role, const server::achieveUpgradeRecord& changes) {
    if (!changes.achieveInfo.empty()) role.send(changes);
}

// Has the signature of `Bag::Credit`, so that it can also serve as the taker of an item. A score
// of 3,999,999,990 that gains 20 stops at 4,000,000,000.
void gainScore(Role& role, std::int64_t amount) {
    std::int64_t& score = role.state<AchieveProgress>().score;
    score = std::min<std::int64_t>(score + amount, 4'000'000'000);
    role.send(server::achieveUpdateAchieveScore{.num = score});
}

void take(Role& role, const request::achieveAchieveTake& request) {
    const auto row = excel::Achieve.find(static_cast<int>(request.ach_id));
    require(row, "成就不存在");
    std::int64_t& stat = role.state<AchieveProgress>().stat[request.ach_id];
    // One test covers both refusals, and the stat picks the wording: -2 was paid before, while a
    // count is still short of its goal.
    require(stat == finished, stat == taken ? "奖励已领取" : "成就尚未达成");
    stat = taken;
    if (row->reward) Bag::give(role, *row->reward);
    role.send(server::achieveUpgradeRecord{.achieveInfo = {{.ach_id = request.ach_id, .stat = stat}}});
    gainScore(role, row->score);
}

/// The medal after the worn one, or the chain's first.
std::string nextMedal(Role& role) {
    // With a medal worn, only its own row decides what follows. The search below is for a role
    // that wears none.
    if (const auto worn = Equipment::at(role, AREA_MEDAL)) {
        const auto row = excel::Furnace.find(worn->id);
        require(row, "勋章不能提升");
        // A chain ends in either of two ways: no next id, or a row that names itself.
        require(!row->nextId.empty() && row->nextId != worn->id, "勋章已达最高级");
        return row->nextId;
    }
    // The first medal is the first row in table order of type 1 for the medal's place whose item
    // starts with one star.
    for (const auto& [id, row] : excel::Furnace) {
        const auto item = BagManager::getItemDataById(id);
        if (row->bodyId == AREA_MEDAL && row->type == 1 && item && item->initStars == 1) return id;
    }
    refuse("没有可佩戴的勋章");
}

void upgradeMedal(Role& role) {
    const std::string nextId = nextMedal(role);
    const auto next = excel::Furnace.at(nextId);
    // The score is spent here, not just compared. The price comes from the row of the medal to be
    // gained: with 500 points and a price of 300, 200 remain. Both refusals, here and in
    // `nextMedal`, come before anything changes.
    std::int64_t& score = role.state<AchieveProgress>().score;
    require(score >= next->consume_num, "成就积分不足");
    score -= next->consume_num;
    Equipment::set(role, {.id = nextId, .bodyId = AREA_MEDAL, .posId = 1});
    role.send(server::achieveUpdateAchieveScore{.num = score});
    role.send(server::achieveUpgradeMedal{.newId = nextId});
}

} // namespace

class Achievements : public Feature<Achievements> {
public:
    Achievements() {
        on<request::achieveAchieveInfo>(sendAll);
        on<request::achieveAchieveTake>(take);
        on<request::achieveUpgradeMedal>(upgradeMedal);
        listen<RoleCreated>([](const RoleCreated& created) {
            // Every role has logged in on one day already; the client hears of it with the full list.
            advance(created.role, "login_days", 1, true);
        });
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            tell(kill.killer, advance(kill.killer, "kill_monster", 1, false));
        });
        // The level goes in as a total, so a jump from 9 to 12 in one event also finishes an
        // achievement that asks for 10.
        listen<LevelChanged>([](const LevelChanged& change) {
            tell(change.role, advance(change.role, "role_level", change.role.level, true));
        });
        // An "item_achievement" in any reward raises the score through `gainScore` and takes no
        // slot in the bag.
        Bag::keepAsAmount("item_achievement", gainScore);
        // Only marks the achievement as finished, and the reward still has to be taken. One that
        // was already taken can be taken again after this.
        command("achieve ID", [](Role& role, Arguments& line) {
            const std::int64_t id = line.number(1, 999);
            const auto row = excel::Achieve.find(static_cast<int>(id));
            require(row, "成就不存在");
            role.state<AchieveProgress>().stat[id] = finished;
            role.send(server::achieveUpgradeRecord{.achieveInfo = {{.ach_id = id, .stat = finished}}});
        });
    }
};

PRACTICE_FEATURE(Achievements)

} // namespace jade::practice
