#include "practice/features/OnlineTime.h"

#include "practice/features/Calendar.h"

namespace jade::practice {
namespace {

constexpr int daysOfWeek = 7;

struct Online {
    std::int64_t since = 0;  ///< Since when the role is online today, in the calendar's seconds.
    std::int64_t before = 0; ///< Seconds online today before this login.
    int day = -1;
    bool isOnline = false;
    std::int64_t earlierThisWeek = 0; ///< Seconds online on the week's days before today.
    std::int64_t lastWeek = 0;        ///< Seconds online in the week before this one.
};

/// A new day counts afresh: from the login when it comes later, or else from the day's beginning. The day
/// that ended counts to its week, and a new week makes the week before the last week.
Online& todayOf(Role& role) {
    Online& online = role.state<Online>();
    const int today = Calendar::serverDay();
    if (online.day == today) return online;
    if (online.day >= 0) {
        const std::int64_t ended =
            online.before +
            (online.isOnline ? std::max<std::int64_t>(0, Calendar::dayBegan() - online.since) : 0);
        const int weeksBetween = OnlineTime::weekOf(today) - OnlineTime::weekOf(online.day);
        if (weeksBetween == 0) {
            online.earlierThisWeek += ended;
        } else {
            online.lastWeek = weeksBetween == 1 ? online.earlierThisWeek + ended : 0;
            online.earlierThisWeek = 0;
        }
    }
    online.since = std::max(online.since, Calendar::dayBegan());
    online.before = 0;
    online.day = today;
    return online;
}

} // namespace

OnlineTime::OnlineTime() {
    listen<LoggedIn>([](const LoggedIn& login) {
        Online& online = todayOf(login.role);
        online.since = Calendar::now();
        online.isOnline = true;
    });
    listen<LoggedOut>([](const LoggedOut& logout) {
        Online& online = todayOf(logout.role); // A day may have begun since the login.
        online.before += Calendar::now() - online.since;
        online.isOnline = false;
    });
    command("online SECONDS", [](Role& role, Arguments& line) {
        Online& online = todayOf(role);
        online.before = line.number(0, 86400) - (Calendar::now() - online.since);
    });
}

std::int64_t OnlineTime::today(Role& role) {
    const Online& online = todayOf(role);
    return online.before + (online.isOnline ? Calendar::now() - online.since : 0);
}

std::int64_t OnlineTime::earlierThisWeek(Role& role) {
    return todayOf(role).earlierThisWeek;
}

std::int64_t OnlineTime::lastWeek(Role& role) {
    return todayOf(role).lastWeek;
}

int OnlineTime::weekOf(int serverDay) {
    return (serverDay - 1) / daysOfWeek;
}

PRACTICE_FEATURE(OnlineTime)

} // namespace jade::practice
