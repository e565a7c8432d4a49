/*
 * Lets a role fight through a dungeon of its own against the clock, or sweep it for the reward at
 * once. Entering checks and pays, counts the entry, then calls start, which opens the instance and
 * resets the run kept in the role's DungeonRuns. Kills raise its count until claim accepts it, and
 * the run ends when the role leaves, arrives on another map or runs out of time. The entries left
 * are kept beside the run but outlive it, until the day changes.
 */
#include "practice/features/DailyDungeons.h"

#include "module/mission/FubenTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/ActivityCalendar.h"
#include "practice/features/Bag.h"
#include "practice/features/BossFloors.h"
#include "practice/features/Calendar.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

// Compared with a row's fubenType, whereas treasureDungeon is compared with the position that the
// client asks for.
constexpr int materialDungeon = 1;
constexpr int treasureDungeon = 12; ///< Entered through the same door, counted apart.
constexpr int dungeonCount = 4;
constexpr std::int64_t ticksPerSecond = 20;
constexpr std::int64_t lastMinute = 60;
// In the order of the dungeon ids, from 1: id 3 is activities[2], "bsfb".
constexpr std::string_view activities[] = {"xffb", "hdfb", "bsfb", "hzfb"};

/// What a role has of the daily dungeons: its entries left today, and the run it is in.
struct DungeonRuns {
    std::map<int, int> left; ///< By dungeon; absent for one not yet entered today.
    // May also be an id beyond the four daily ones, as other features call start with their own.
    int current = 0;         ///< 0 outside a dungeon.
    int kills = 0;
    std::int64_t endsAt = 0; ///< Unix seconds.
    bool isClaimed = false;
};

RowPtr<FubenRow> materialRow(std::int64_t id) {
    const auto row = excel::Fuben.find(static_cast<int>(id));
    require(row && row->fubenType == materialDungeon, "没有这个副本");
    return row;
}

// Fills in the row's cap on first use, so clearing the map is enough to renew every count. The
// reference stays valid while other dungeons are added, but not once DayBegan clears the map.
int& entriesLeft(Role& role, int id) {
    auto& left = role.state<DungeonRuns>().left;
    if (!left.contains(id)) left[id] = excel::Fuben.at(id)->enterCap;
    return left[id];
}

std::int64_t secondsLeft(const DungeonRuns& run) {
    return std::max<std::int64_t>(0, run.endsAt - Calendar::now());
}

void report(Role& role) {
    const DungeonRuns& run = role.state<DungeonRuns>();
    role.send(
        server::fubenKill{.hasKillCnt = run.kills, .secLeft = secondsLeft(run), .hasGet = run.isClaimed});
}

void sendCounts(Role& role) {
    server::fubenQuery reply;
    for (int id = 1; id <= dungeonCount; ++id) reply.enterCntLeft.push_back(entriesLeft(role, id));
    role.send(reply);
}

void sendTaskCount(Role& role) {
    int left = 0, total = 0;
    for (int id = 1; id <= dungeonCount; ++id) {
        left += entriesLeft(role, id);
        total += excel::Fuben.at(id)->enterCap;
    }
    role.send(server::fubenTaskFunBenNum{.num = left, .totalNum = total});
}

// Up to three rewards, each multiplied by times; a row leaves a slot unused with an empty item id.
void give(Role& role, const FubenRow& row, int times) {
    const std::pair<const std::string&, std::int64_t> rewards[] = {
        {row.itemId1, row.cnt1}, {row.itemId2, row.cnt2}, {row.itemId3, row.cnt3}};
    for (const auto& [id, cnt] : rewards)
        if (!id.empty()) Bag::give(role, id, cnt * times, true);
}

// An empty item id in the row means that there is nothing to pay.
void pay(Role& role, const std::string& itemId, std::int64_t count) {
    if (!itemId.empty()) Wallet::charge(role, {{itemId, count}});
}

// The id must be from 1 to dungeonCount, as it picks the activity by id - 1. Callers check first
// that an entry is left.
void counted(Role& role, int id) {
    --entriesLeft(role, id);
    ActivityCalendar::done(role, std::string(activities[id - 1]));
    sendTaskCount(role);
}

void enter(Role& role, const request::fubenEnter& request) {
    // Handed over before materialRow, which accepts only rows of the material type.
    if (request.pos == treasureDungeon) return BossFloors::enterTreasureDungeon(role);
    const auto row = materialRow(request.pos);
    const int id = static_cast<int>(request.pos);
    require(role.level >= row->lvCap, fmt::format("需要{}级才能进入", row->lvCap));
    require(entriesLeft(role, id) > 0, "今日进入次数已用完");
    require(role.state<DungeonRuns>().current == 0, "已在副本中");
    // Paid before the entry is counted, so an exception from the payment leaves today's count as
    // it was.
    pay(role, row->needItemId, row->needCnt);
    counted(role, id);
    DailyDungeons::start(role, id);
}

// Leaves the run alone, so it does not ask whether the role is inside a dungeon. It always gives
// the reward twice over.
void sweep(Role& role, const request::fubenSweep& request) {
    const auto row = materialRow(request.pos);
    const int id = static_cast<int>(request.pos);
    require(role.level >= row->lvCap, fmt::format("需要{}级才能扫荡", row->lvCap));
    require(entriesLeft(role, id) > 0, "今日进入次数已用完");
    pay(role, row->raidItemId, row->raidCnt);
    counted(role, id);
    give(role, *row, 2);
    sendCounts(role);
}

// Open only while the run lasts: once current is 0, an unclaimed reward is gone. The plain and the
// double claim share isClaimed, so a run yields one or the other.
void claim(Role& role, bool isDouble) {
    DungeonRuns& run = role.state<DungeonRuns>();
    require(run.current != 0, "不在副本中");
    const auto row = excel::Fuben.at(run.current);
    require(run.kills >= row->needKill, "副本尚未完成");
    require(!run.isClaimed, "奖励已领取");
    // The extra price is taken before anything is given, so a payment that throws leaves the run
    // unclaimed and the plain claim still open.
    if (isDouble) pay(role, row->doubleItemId, row->doubleCnt);
    give(role, *row, isDouble ? 2 : 1);
    run.isClaimed = true;
    tell(DungeonCleared{role, row->mapId});
    report(role);
}

/// Out of whatever dungeon the role is in: the other dungeons end their runs when it arrives elsewhere.
void leave(Role& role) {
    DungeonRuns& run = role.state<DungeonRuns>();
    // Out of none of these: a timed event whose map the role is on sends it to town.
    if (run.current == 0) tell(LeaveAsked{role});
    // Cleared before the move, so that the EnteredMap listener finds no run left to end.
    run.current = 0;
    World::leaveInstance(role);
}

} // namespace

DailyDungeons::DailyDungeons() {
    on<request::fubenQuery>(sendCounts);
    on<request::fubenTaskFunBenNum>(sendTaskCount);
    on<request::fubenEnter>(enter);
    on<request::fubenSweep>(sweep);
    on<request::fubenGet>([](Role& role) { claim(role, false); });
    on<request::fubenGetDouble>([](Role& role) { claim(role, true); });
    on<request::fubenLeave>(leave);
    listen<MonsterKilled>([](const MonsterKilled& kill) {
        DungeonRuns& run = kill.killer.state<DungeonRuns>();
        // Time can run out between two checks, and kills made in that gap do not count.
        if (run.current == 0 || secondsLeft(run) == 0) return;
        ++run.kills;
        report(kill.killer);
    });
    listen<EnteredMap>([](const EnteredMap& entry) {
        DungeonRuns& run = entry.role.state<DungeonRuns>();
        // Covers ways out that do not pass through leave. Arriving on the dungeon's own map keeps
        // the run.
        if (run.current != 0 && excel::Fuben.at(run.current)->mapId != entry.mapId) run.current = 0;
    });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksPerSecond == 0) checkTime();
    });
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) role->state<DungeonRuns>().left.clear();
    });
}

void DailyDungeons::start(Role& role, int dungeonId) {
    const auto row = excel::Fuben.at(dungeonId);
    World::teleport(role, World::openInstance(row->mapId));
    // The right side is built in full before it is assigned, so the entries left are carried over,
    // while kills and isClaimed fall back to 0 and false. A row of 10 minutes ends 600 seconds
    // from now.
    role.state<DungeonRuns>() = {.left = role.state<DungeonRuns>().left,
                                 .current = dungeonId,
                                 .endsAt = Calendar::now() + std::int64_t{row->minute} * 60};
    report(role);
}

int DailyDungeons::entriesLeftToday(Role& role, int dungeonId) {
    return entriesLeft(role, dungeonId);
}

// Does not check the count, which can pass below 0, so callers must look at entriesLeftToday
// first.
void DailyDungeons::spendEntry(Role& role, int dungeonId) {
    --entriesLeft(role, dungeonId);
}

void DailyDungeons::checkTime() {
    for (Role* role : Accounts::instance().online()) {
        DungeonRuns& run = role->state<DungeonRuns>();
        if (run.current == 0) continue;
        const std::int64_t left = secondsLeft(run);
        // The client is told the time at exactly 60 and 30 seconds left. These equal tests rely on
        // one call a second: a skipped second would skip the message.
        if (left == lastMinute || left == lastMinute / 2) report(*role);
        // leave sets current to 0, so the next check passes this role over.
        if (left == 0) leave(*role);
    }
}

PRACTICE_FEATURE(DailyDungeons)

} // namespace jade::practice
