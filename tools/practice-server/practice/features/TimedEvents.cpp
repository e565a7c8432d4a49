/*
 * Decides when an activity is open and gives the event features their shared tools: a beat each
 * second, entry, the roles on a map and rankings. An opening comes from an announcement, kept in
 * openings_, or else from the table's hours. openingOf chooses between them, and isOpen,
 * secondsLeft and secondsOpen all build on it. ActivitiesEnded drops the announcements and sets
 * endedAt_, which shuts out table sessions that had already begun.
 */
#include "practice/features/TimedEvents.h"

#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/ActivityCalendar.h"
#include "practice/features/Calendar.h"
#include "practice/features/World.h"
#include "practice/world/Player.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

// Has to match the world's tick rate, or EventSecond would not come once a second.
constexpr std::int64_t ticksPerSecond = 20;
constexpr std::int64_t lengthWithoutHours = 20 * 60, day = 24 * 3600;

/// How long the activity's session is, in seconds.
std::int64_t lengthOf(const std::string& key) {
    const auto row = excel::ActivityMgr.find(key);
    if (!row || !row->open_time || !row->close_time) return lengthWithoutHours;
    const auto secondOfDay = [](ClockTime time) { return (time.hour * 60 + time.min) * std::int64_t{60}; };
    // A session that closes after midnight closes on the next day.
    const std::int64_t length = secondOfDay(*row->close_time) - secondOfDay(*row->open_time);
    // From 23:30 to 00:30 the difference is -82800, and a day more makes it 3600. Equal times
    // count as a whole day.
    return length > 0 ? length : length + day;
}

} // namespace

TimedEvents::TimedEvents() {
    listen<ActivityAnnounced>([this](const ActivityAnnounced& announced) {
        const std::int64_t opens = Calendar::now() + announced.seconds;
        // The closing is asked for the moment of opening, which may lie ahead, and falls back on
        // the session's length. Announcing a key again replaces its opening.
        openings_[announced.key] = {
            .opens = opens,
            .closes =
                ActivityCalendar::closingOf(announced.key, opens).value_or(opens + lengthOf(announced.key))};
    });
    listen<ActivitiesEnded>([this](const ActivitiesEnded&) {
        openings_.clear();
        endedAt_ = Calendar::now();
    });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksPerSecond == 0) tell(EventSecond{Calendar::now()});
    });
}

std::optional<TimedEvents::Opening> TimedEvents::openingOf(const std::string& key) {
    const TimedEvents& events = instance();
    const std::int64_t now = Calendar::now();
    // One that the console announced holds until it closes, though it may not have opened yet.
    if (const auto found = events.openings_.find(key);
        found != events.openings_.end() && now < found->second.closes)
        return found->second;
    // Otherwise the session that the table's hours hold now, unless it was ended since it opened.
    const auto closes = ActivityCalendar::closingOf(key, now);
    if (!closes) return std::nullopt;
    // The calendar gives the closing, so the opening is counted back from it.
    const Opening session{.opens = *closes - lengthOf(key), .closes = *closes};
    // A session opened at 1000 and ended at 1200 stays shut, while the next one opens after 1200
    // and holds.
    if (session.opens <= events.endedAt_) return std::nullopt;
    return session;
}

bool TimedEvents::isOpen(const std::string& key) {
    const auto opening = openingOf(key);
    // An announced opening may still lie ahead, so having one is not enough.
    return opening && Calendar::now() >= opening->opens;
}

std::int64_t TimedEvents::secondsLeft(const std::string& key) {
    const auto opening = openingOf(key);
    if (!opening) return 0;
    const std::int64_t now = Calendar::now();
    // Counts down to the opening first and then to the closing. With 100 and 400, it gives 30 at
    // 70 and 250 at 150.
    return now < opening->opens ? opening->opens - now : opening->closes - now;
}

std::int64_t TimedEvents::secondsOpen(const std::string& key) {
    const auto opening = openingOf(key);
    if (!opening) return 0;
    // Stays 0 while an announced session has yet to open.
    return std::max<std::int64_t>(0, Calendar::now() - opening->opens);
}

std::vector<Role*> TimedEvents::on(int mapId) {
    std::vector<Role*> roles;
    for (Role* role : Accounts::instance().all())
        if (role->isOnline() && World::placeOf(*role).mapId == mapId) roles.push_back(role);
    return roles;
}

std::span<const std::string_view> TimedEvents::standIns() {
    // Static, so the span outlives the call.
    static constexpr std::string_view names[] = {"傲视群雄", "夜雨",     "独孤求败", "风清扬",
                                                 "龙城霸主", "醉卧沙场", "一剑倾城"};
    return names;
}

std::vector<TimedEvents::Ranked>
TimedEvents::ranking(int mapId, const std::function<std::int64_t(Role&)>& pointsOf,
                     const std::function<std::int64_t(std::size_t)>& standInPoints) {
    std::vector<Ranked> ranked;
    const auto names = standIns();
    for (std::size_t n = 0; n < names.size(); ++n)
        ranked.push_back({std::string(names[n]), standInPoints(n)});
    for (Role* role : on(mapId)) ranked.push_back({role->name, pointsOf(*role), role});
    // Highest score first. The sort is stable and the made-up players were added first, so they
    // stay ahead of a real role with equal points.
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::score);
    return ranked;
}

void TimedEvents::enter(Role& role, const std::string& key) {
    const auto row = excel::ActivityMgr.find(key);
    require(bool(row), "没有这个活动");
    require(role.level >= row->level, fmt::format("需要{}级才能进入", row->level));
    // Only activities of the Limited tab wait for their hours; the others ask just for the level.
    require(row->atype != ActivityTab::Limited || isOpen(key), "活动尚未开启");
    World::teleport(role, World::zoneOf(row->mapId));
}

PRACTICE_FEATURE(TimedEvents)

} // namespace jade::practice
