/*
 * Converts between Unix seconds and local calendar fields, and writes those fields into a pattern.
 * Both directions take the zone's offset from `Clock` for the moment concerned, so summer time is
 * respected.
 */
#include "utils/LocalTime.h"

#include "engine/core/Clock.h"
#include "utils/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace jade {
namespace {

namespace chrono = std::chrono;

constexpr int firstYear = 1, lastYear = 9999;
// The spare day at either end keeps the local date within years 1 to 9999 after the zone offset is
// added.
constexpr chrono::sys_seconds earliest = chrono::sys_days(chrono::year(firstYear) / 1 / 2);
constexpr chrono::sys_seconds latest = chrono::sys_days(chrono::year(lastYear) / 12 / 30);

chrono::seconds zoneOffset(chrono::sys_seconds moment) {
    return chrono::seconds(Clock::instance().utcOffset(moment.time_since_epoch().count()));
}

} // namespace

std::int64_t unixNow() {
    return truncated(Clock::instance().unixTime());
}

LocalTime LocalTime::of(std::int64_t unixSeconds) {
    const auto moment = std::clamp(chrono::sys_seconds(chrono::seconds(unixSeconds)), earliest, latest);
    const auto local = moment + zoneOffset(moment);
    // Rounds down, not towards zero, so the time of day is never negative, even before 1970.
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(local - midnight);
    // The weekday runs from 0 for Sunday to 6 for Saturday.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

std::int64_t LocalTime::toUnix() const {
    // Counting in months carries a month out of range into the year: month 14 of 2024 gives 24301,
    // which is February 2025.
    const auto months = std::clamp<std::int64_t>(year * 12LL + month - 1, firstYear * 12, lastYear * 12 + 11);
    const chrono::sys_days firstOfMonth =
        chrono::year(static_cast<int>(months / 12)) / static_cast<int>(months % 12 + 1) / 1;
    // Days and times may overflow as well: day 0 of March 2024 is 29 February.
    const chrono::sys_seconds local = firstOfMonth + chrono::days(day - 1LL) + chrono::hours(hour) +
                                      chrono::minutes(min) + chrono::seconds(sec);
    // The offset depends on the moment sought, so a first guess picks the right side of a summer-time change.
    const auto guess = local - zoneOffset(local);
    // Say the offset goes from one to two hours at 01:00 UTC. Local 01:30 first reads two hours
    // and guesses 23:30 UTC, where the offset is one hour, so the result is 00:30 UTC.
    return (local - zoneOffset(guess)).time_since_epoch().count();
}

std::string LocalTime::format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"%Y", year}, {"%m", month}, {"%d", day},
                                                       {"%H", hour}, {"%M", min},   {"%S", sec}};
    std::string text(pattern);
    // Pads to at least two digits, so March is "03" and 2024 stays whole. The values contain no
    // "%", so they cannot form a new slot.
    for (const auto& [slot, value] : fields) text = replaceAll(text, slot, fmt::format("{:02}", value));
    return text;
}

} // namespace jade
