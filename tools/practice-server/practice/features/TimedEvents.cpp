#include "practice/features/TimedEvents.h"

#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Calendar.h"
#include "practice/features/World.h"
#include "practice/world/Player.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {
constexpr std::int64_t ticksPerSecond = 20;
}

TimedEvents::TimedEvents() {
    listen<ActivityAnnounced>([this](const ActivityAnnounced& announced) {
        opensAt_[announced.key] = Calendar::now() + announced.seconds;
    });
    listen<ActivitiesEnded>([this](const ActivitiesEnded&) { opensAt_.clear(); });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksPerSecond == 0) tell(EventSecond{Calendar::now()});
    });
}

bool TimedEvents::isOpen(const std::string& key) {
    const auto found = instance().opensAt_.find(key);
    if (found == instance().opensAt_.end()) return false;
    const std::int64_t now = Calendar::now();
    return now >= found->second && now < found->second + length;
}

std::int64_t TimedEvents::secondsLeft(const std::string& key) {
    const auto found = instance().opensAt_.find(key);
    if (found == instance().opensAt_.end()) return 0;
    const std::int64_t now = Calendar::now();
    if (now < found->second) return found->second - now;
    return std::max<std::int64_t>(0, found->second + length - now);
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
