#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Amounts and durations as windows show them. A duration below zero reads as zero.
namespace jade::StringUtil {

/// "9999", "1.5万", "1亿3421万".
std::string convertNumber(std::int64_t value);

/// "01:02:05", or "02:05" when `fields` is 2, which leaves the hours out. A started second counts.
std::string formatSecondsToString(double seconds, int fields = 3);
/// "1小时2分钟5秒", without the leading units that are zero. A started second counts.
std::string formatSecondsToStringCN(double seconds);
/// "0天1小时0分钟0秒"; `simplify` leaves out the leading units that are zero. A fraction is dropped.
std::string formatSecondsToStringDay(double seconds, bool simplify = false);
/// "1天2时3分", the seconds left out. The days start over after a year, as `Helper::toTimeDHMS` counts them.
std::string formatDaysHoursMinutes(double seconds);

/// The Chinese numeral of 1 to 30.
std::optional<std::string> getStratum(std::int64_t level);
/// The first `characters` characters.
std::string makeChineseFixLen(std::string_view text, std::size_t characters);

} // namespace jade::StringUtil
