/*
 * Counts what each role does in a day, turns it into activity points, and lets those points open
 * chests. Other features report through `done`, while the client asks for the list and takes
 * chests by request. Whether an activity is open is not stored but worked out from the table's
 * hours, the server day and `Calendar::now()`. The record of each role lasts until `DayBegan`
 * replaces it. Apart from the requests, a check driven by `Tick` broadcasts when limited
 * activities are about to open or have closed.
 */
#include "practice/features/ActivityCalendar.h"

#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "utils/LocalTime.h"

namespace jade::practice {
namespace {

// These go to the client as the `stat` of an entry.
constexpr int notYetOpen = 0, open = 1, over = 2;
constexpr int foreshowMinutes = 5;
constexpr std::int64_t ticksPerSecond = 20;

struct ActivityRecord {
    std::map<std::string, int> done; ///< Times today, by activity.
    std::int64_t points = 0;
    std::vector<int> chests; ///< Taken today.
};

/// That time on the day of the moment.
std::int64_t dayAt(std::int64_t moment, ClockTime time) {
    // Keeps the day of the moment and replaces its time: 21:30 asked for a moment at 09:12 gives
    // 21:30 of that same day.
    LocalTime day = LocalTime::of(moment).startOfDay();
    day.hour = time.hour;
    day.min = time.min;
    return day.toUnix();
}

std::int64_t todayAt(ClockTime time) {
    return dayAt(Calendar::now(), time);
}

/// The days until the first on which the activity runs; 0 once it has begun to.
int daysBeforeFirst(const ActivityMgrRow& row) {
    // With `server_day` 3, the first server day gives 2. From day 3 on the difference is 0 or
    // negative, and 0 is returned.
    return std::max(0, row.server_day - Calendar::serverDay());
}

server::ActivityActInfo stateOf(Role& role, const std::string& key, const ActivityMgrRow& row) {
    const std::int64_t now = Calendar::now();
    server::ActivityActInfo entry{.actId = key};
    const auto done = role.state<ActivityRecord>().done.find(key);
    entry.num = done == role.state<ActivityRecord>().done.end() ? 0 : done->second;
    // Without both hours an activity counts as open, over a span of 86,400 seconds.
    if (!row.open_time || !row.close_time) {
        entry.stat = open;
        entry.startSec = todayAt({});
        entry.endSec = entry.startSec + 24 * 3600;
        return entry;
    }
    // Moves the hours to the first day the activity runs. Two days ahead adds 172,800 seconds,
    // which puts the start after `now` and so yields `notYetOpen`.
    const std::int64_t firstDay = std::int64_t{daysBeforeFirst(row)} * 24 * 3600;
    entry.startSec = dayAt(now + firstDay, *row.open_time);
    entry.endSec = dayAt(now + firstDay, *row.close_time);
    // The start belongs to the session and the end does not: with hours 20:00 to 20:30, it is open
    // at 20:00:00 and over at 20:30:00.
    entry.stat = now < entry.startSec ? notYetOpen : now < entry.endSec ? open : over;
    return entry;
}

} // namespace

ActivityCalendar::ActivityCalendar() {
    on<request::activityMgrActInfo>(&ActivityCalendar::sendList);
    on<request::activityMgrTakeActiveReward>(&ActivityCalendar::takeChest);
    listen<Tick>([this](const Tick& tick) {
        if (tick.number % ticksPerSecond == 0) onTick();
    });
    // Goes through `all()` and not `online()`, so that a role that is away starts the new day
    // afresh too. Times, points and chests are cleared together.
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) role->state<ActivityRecord>() = {};
    });
    command("points N", [](Role& role, Arguments& line) {
        role.state<ActivityRecord>().points = line.number(0, 100000);
    });
    command("done KEY", [](Role& role, Arguments& line) { done(role, line.word()); });
}

void ActivityCalendar::done(Role& role, const std::string& activityId) {
    const auto row = excel::ActivityMgr.find(activityId);
    if (!row) return;
    ActivityRecord& record = role.state<ActivityRecord>();
    // Compares the count from before this time. With `times` 3 the first three earn points, and
    // the fourth finds 3 and stops here, though the count goes on rising.
    if (record.done[activityId]++ >= row->times) return;
    record.points += row->score;
    tell(ActivityPointsEarned{role, row->score});
}

// Looks at the hours alone, with the same bounds as `stateOf`: the opening second is inside, the
// closing second is not. `server_day` plays no part here.
std::optional<std::int64_t> ActivityCalendar::closingOf(const std::string& activityId, std::int64_t moment) {
    const auto row = excel::ActivityMgr.find(activityId);
    if (!row || !row->open_time || !row->close_time) return std::nullopt;
    const std::int64_t closes = dayAt(moment, *row->close_time);
    if (moment < dayAt(moment, *row->open_time) || moment >= closes) return std::nullopt;
    return closes;
}

void ActivityCalendar::sendList(Role& role) const {
    server::activityMgrActInfo reply;
    for (const auto& [key, row] : excel::ActivityMgr)
        if (row->atype == ActivityTab::Daily || row->atype == ActivityTab::Limited)
            reply.actList.push_back(stateOf(role, key, *row));
    const ActivityRecord& record = role.state<ActivityRecord>();
    for (const int chest : record.chests) reply.takenList.push_back({.index = chest});
    reply.activePoint = record.points;
    role.send(reply);
}

void ActivityCalendar::takeChest(Role& role, const request::activityMgrTakeActiveReward& request) {
    const auto chest = excel::ActiveReward.find(static_cast<int>(request.index));
    require(chest, "没有这个宝箱");
    ActivityRecord& record = role.state<ActivityRecord>();
    // Points are a threshold and are not spent, so 40 points open both a chest that asks for 20
    // and one that asks for 40.
    require(record.points >= chest->active, "活跃度不足");
    require(std::ranges::count(record.chests, request.index) == 0, "已经领取过了");
    // `give` refuses when the bag lacks room. As the chest is noted only afterwards, it can still
    // be taken once there is space.
    Bag::give(role, chest->itemId, chest->cnt, true);
    record.chests.push_back(static_cast<int>(request.index));
    server::activityMgrTakeActiveReward reply;
    for (const int taken : record.chests) reply.takenList.push_back({.index = taken});
    role.send(reply);
}

/// A few minutes before a limited activity opens everybody hears of it, and when it closes its entrance does.
void ActivityCalendar::onTick() {
    const LocalTime now = LocalTime::of(Calendar::now());
    const int minute = now.hour * 60 + now.min;
    // Called several times a minute, but only the first call in each goes on, so a notice is not
    // repeated. The initial -1 matches no minute, which lets the very first call through.
    if (std::exchange(lastMinute_, minute) == minute) return;
    for (const auto& [key, row] : excel::ActivityMgr) {
        if (row->atype != ActivityTab::Limited || !row->open_time || !row->close_time ||
            daysBeforeFirst(*row) > 0)
            continue;
        const int opens = row->open_time->hour * 60 + row->open_time->min;
        const int closes = row->close_time->hour * 60 + row->close_time->min;
        // Opening at 20:00 is minute 1200, so the notice goes out in minute 1195, at 19:55. The
        // countdown is measured from the clock, because the check may come some seconds into the
        // minute.
        if (minute == opens - foreshowMinutes) {
            const auto seconds = static_cast<std::int32_t>(todayAt(*row->open_time) - Calendar::now());
            Accounts::instance().broadcast(server::activityMgrForeshow{.actId = key, .cntDown = seconds});
        }
        if (minute == closes) Accounts::instance().broadcast(server::activityMgrEntraceClose{.actId = key});
    }
}

PRACTICE_FEATURE(ActivityCalendar)

} // namespace jade::practice
