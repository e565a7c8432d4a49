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

constexpr std::int64_t ticksPerSecond = 20;
constexpr std::int64_t lengthWithoutHours = 20 * 60, day = 24 * 3600;

/// How long the activity's session is, in seconds.
std::int64_t lengthOf(const std::string& key) {
    const auto row = excel::ActivityMgr.find(key);
    if (!row || !row->open_time || !row->close_time) return lengthWithoutHours;
    const auto secondOfDay = [](ClockTime time) { return (time.hour * 60 + time.min) * std::int64_t{60}; };
    // A session that closes after midnight closes on the next day.
    const std::int64_t length = secondOfDay(*row->close_time) - secondOfDay(*row->open_time);
    return length > 0 ? length : length + day;
}

} // namespace

TimedEvents::TimedEvents() {
    listen<ActivityAnnounced>([this](const ActivityAnnounced& announced) {
        const std::int64_t opens = Calendar::now() + announced.seconds;
        openings_[announced.key] = {
            .opens = opens,
            .closes =
                ActivityCalendar::closingOf(announced.key, opens).value_or(opens + lengthOf(announced.key))};
    });
    listen<ActivitiesEnded>([this](const ActivitiesEnded&) { openings_.clear(); });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksPerSecond == 0) tell(EventSecond{Calendar::now()});
    });
}

bool TimedEvents::isOpen(const std::string& key) {
    const auto found = instance().openings_.find(key);
    if (found == instance().openings_.end()) return false;
    const std::int64_t now = Calendar::now();
    return now >= found->second.opens && now < found->second.closes;
}

std::int64_t TimedEvents::secondsLeft(const std::string& key) {
    const auto found = instance().openings_.find(key);
    if (found == instance().openings_.end()) return 0;
    const std::int64_t now = Calendar::now();
    if (now < found->second.opens) return found->second.opens - now;
    return std::max<std::int64_t>(0, found->second.closes - now);
}

std::int64_t TimedEvents::secondsOpen(const std::string& key) {
    const auto found = instance().openings_.find(key);
    if (found == instance().openings_.end()) return 0;
    return std::max<std::int64_t>(0, Calendar::now() - found->second.opens);
}

std::vector<Role*> TimedEvents::on(int mapId) {
    std::vector<Role*> roles;
    for (Role* role : Accounts::instance().all())
        if (role->isOnline() && World::placeOf(*role).mapId == mapId) roles.push_back(role);
    return roles;
}

std::span<const std::string_view> TimedEvents::standIns() {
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
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::score);
    return ranked;
}

void TimedEvents::enter(Role& role, const std::string& key) {
    const auto row = excel::ActivityMgr.find(key);
    require(bool(row), "没有这个活动");
    require(role.level >= row->level, fmt::format("需要{}级才能进入", row->level));
    require(row->atype != ActivityTab::Limited || isOpen(key), "活动尚未开启");
    World::teleport(role, World::zoneOf(row->mapId));
}

PRACTICE_FEATURE(TimedEvents)

} // namespace jade::practice
