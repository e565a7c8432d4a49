#include "utils/StringUtil.h"

#include "engine/core/Utf8.h"
#include "utils/Helper.h"
#include "utils/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace jade::StringUtil {
namespace {

constexpr std::int64_t wan = 10'000;
constexpr std::int64_t yi = wan * wan;
constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
constexpr std::int64_t highestStratum = 30;

/// Rounds before the time is split, so that 59.5 seconds are a minute and never "60 seconds".
std::int64_t startedSeconds(double seconds) {
    return truncated(std::ceil(std::max(0.0, seconds)));
}

} // namespace

std::string convertNumber(std::int64_t value) {
    if (value >= yi) return fmt::format("{}亿{}万", value / yi, value / wan % wan);
    if (value < wan) return numberText(value);
    std::string amount = fmt::format("{:.1f}", static_cast<double>(value) / wan);
    if (amount.ends_with(".0")) amount.resize(amount.size() - 2);
    return amount + "万";
}

std::string formatSecondsToString(double seconds, int fields) {
    const std::int64_t total = startedSeconds(seconds);
    const std::string withinHour = fmt::format("{:02}:{:02}", total % hour / minute, total % minute);
    return fields == 2 ? withinHour : fmt::format("{:02}:{}", total / hour, withinHour);
}

std::string formatSecondsToStringCN(double seconds) {
    const std::int64_t total = startedSeconds(seconds);
    if (total >= hour)
        return fmt::format("{}小时{}分钟{}秒", total / hour, total % hour / minute, total % minute);
    if (total >= minute) return fmt::format("{}分钟{}秒", total / minute, total % minute);
    return fmt::format("{}秒", total);
}

std::string formatSecondsToStringDay(double seconds, bool simplify) {
    const std::int64_t total = truncated(std::max(0.0, seconds));
    if (simplify && total < day) return formatSecondsToStringCN(static_cast<double>(total));
    return fmt::format("{}天{}小时{}分钟{}秒", total / day, total % day / hour, total % hour / minute,
                       total % minute);
}

std::string formatDaysHoursMinutes(double seconds) {
    const Helper::TimeSplit left = Helper::toTimeDHMS(std::max(0.0, seconds));
    return fmt::format("{}天{}时{}分", left.day, left.hour, left.min);
}

std::optional<std::string> getStratum(std::int64_t level) {
    static constexpr std::string_view tens[] = {"", "十", "二十", "三十"};
    static constexpr std::string_view units[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (level < 1 || level > highestStratum) return std::nullopt;
    return fmt::format("{}{}", tens[level / 10], units[level % 10]);
}

std::string makeChineseFixLen(std::string_view text, std::size_t characters) {
    return std::string(unicode::firstCharacters(text, characters));
}

} // namespace jade::StringUtil
