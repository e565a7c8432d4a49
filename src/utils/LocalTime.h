#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jade {

/// The device's time in whole seconds since 1970.
std::int64_t unixNow();

/// A moment on the calendar, in the time zone of the client's Clock.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;   ///< From 1.
    int hour = 0;
    int min = 0;
    int sec = 0;
    int weekday = 0; ///< 0 is Sunday. `toUnix` ignores it.

    /// A time beyond the years 1 to 9999 reads as the nearest one within them.
    static LocalTime of(std::int64_t unixSeconds);
    static LocalTime now() { return of(unixNow()); }

    /// Fields beyond their range carry over: day 32 of January is 1 February.
    std::int64_t toUnix() const;
    LocalTime startOfDay() const { return {year, month, day, 0, 0, 0, weekday}; }
    /// Fills %Y, %m, %d, %H, %M and %S, each with its leading zeros: "%m月%d日" gives "01月05日".
    std::string format(std::string_view pattern) const;

    bool operator==(const LocalTime&) const = default;
};

} // namespace jade
