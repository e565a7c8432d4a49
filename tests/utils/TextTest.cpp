/*
 * Checks the text helpers by comparing made strings with expected ones: filling formats, splitting
 * and reading numbers, writing amounts, durations and dates, and logging by module. Most cases sit
 * at a boundary, where rounding, a missing value or an overflow decides the result. The date and
 * log tests set up their own Context, because they need a stepped clock or a log to listen to.
 */
#include "utils/Text.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "utils/CarpPrint.h"
#include "utils/Helper.h"
#include "utils/Literal.h"
#include "utils/LocalTime.h"
#include "utils/StringUtil.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using namespace testing;
using namespace StringUtil;

void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Formats, FillAnyFormatWithAnyValues) {
    // Values are converted to what the format asks for: 2.9 gives 2 for %d, "abc" gives 0, and
    // 1e300 stops at the largest 64-bit integer. A value put in is not scanned again, so "%s"
    // stays as it is, and a placeholder without a value writes nothing.
    expectTexts({
        {fillFormat("%s:%02d:%.2f 100%%", "名", 5, 1.005 + 1), "名:05:2.00 100%"},
        {fillFormat("%s %s %s %s", 3.0, 0.1 + 0.2, 0.35f, 1e15), "3 0.3 0.35 1000000000000000"},
        {fillFormat("%d %d %d %02x %03d", 2.9, "12", "abc", 10, -5), "2 12 abc 0a -05"},
        {fillFormat("%d", 1e300), "9223372036854775807"},
        {fillFormat("%s|%s|", "%s"), "%s||"},
        {fillFormat("50% off %n %999999d %", 1), "50% off %n %999999d %"},
    });
}

TEST(Formats, SplitAndReadNumbers) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(unescapeLineBreaks("a\\nb\\n"), "a\nb\n");
    EXPECT_EQ(toNumber(" -1.5e1\n"), -15);
    EXPECT_EQ(toInteger("0x1f"), 31);
    EXPECT_EQ(toInteger("9007199254740993"), 9007199254740993);
    // Words such as nan and inf and numbers too large for a double are refused, so a result is a
    // finite number.
    for (const char* text : {"", "1x", "nan", "inf", "--1", "1e999"}) EXPECT_FALSE(toNumber(text)) << text;
    for (const char* text : {"1.5", "99999999999999999999"}) EXPECT_FALSE(toInteger(text)) << text;
}

TEST(Formats, AmountsDurationsAndNumerals) {
    // Amounts under 亿 are rounded to one decimal, so 99,999,999 becomes 10000万. From there on the
    // rest is cut: 268,435,455 leaves 6843.5 and shows 6843万. The clock form turns 59.5 seconds
    // into a full minute, while the day form cuts 59.9 to 59. Day counts start again after 365, so
    // 366 days show as 1.
    expectTexts({
        {convertNumber(9999), "9999"},
        {convertNumber(10050), "1万"},
        {convertNumber(12143), "1.2万"},
        {convertNumber(99'999'999), "10000万"},
        {convertNumber(100'000'000), "1亿0万"},
        {convertNumber(268'435'455), "2亿6843万"},
        {formatSecondsToString(3725), "01:02:05"},
        {formatSecondsToString(3725, 2), "02:05"},
        {formatSecondsToString(59.5), "00:01:00"},
        {formatSecondsToString(-4, 2), "00:00"},
        {formatSecondsToStringCN(3599.5), "1小时0分钟0秒"},
        {formatSecondsToStringCN(125), "2分钟5秒"},
        {formatSecondsToStringDay(59.9), "0天0小时0分钟59秒"},
        {formatSecondsToStringDay(59.9, true), "59秒"},
        {formatSecondsToStringDay(90061, true), "1天1小时1分钟1秒"},
        {formatDaysHoursMinutes(366 * 86400 + 3661) + formatDaysHoursMinutes(-5), "1天1时1分0天0时0分"},
        {*getStratum(10) + *getStratum(21) + *getStratum(30), "十二十一三十"},
        {getStratum(0).value_or("-") + getStratum(31).value_or("-"), "--"},
        {makeChineseFixLen("一a三四五", 3), "一a三"},
    });
    EXPECT_EQ(Helper::toTimeDHMS(366 * 86400 + 3661.5), (Helper::TimeSplit{1, 1, 1, 1}));
}

TEST(Formats, DatesFollowTheClocksZone) {
    Context context;
    // Moves the clock on by 12 hours and 65 seconds, to just past midnight, so that the date has
    // changed and the day is 65 seconds old.
    context.emplace<Clock, SteppedClock>().advance(12 * 3600 + 65);
    const LocalTime now = LocalTime::now();
    EXPECT_EQ(now.format("%Y年%m月%d日 %H:%M:%S"), "2026年01月02日 00:01:05");
    EXPECT_EQ(now.weekday, 5);
    EXPECT_EQ(now.startOfDay().toUnix(), unixNow() - 65);
    // Month 13 of 2025 runs over into January 2026, and its day 32 into 1 February.
    EXPECT_EQ(LocalTime::of(LocalTime{2025, 13, 32}.toUnix()).format("%Y-%m-%d"), "2026-02-01");
    // A time far out of range ends at the year 9999 and does not overflow.
    EXPECT_EQ(LocalTime::of(INT64_MAX).year, 9999);
}

TEST(CarpPrint, AModuleWritesOnlyWhileItsExactWordIsOn) {
    Context context;
    std::vector<std::string> logged;
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    CarpPrint::setModuleLogState("Guild", true);
    // The word differs only in its first letter's case, which is enough to keep it silent.
    CarpPrint::logModule("guild", "other word");
    CarpPrint::logTableModule("Guild", "title", {});
    CarpPrint::setModuleLogState("Guild", false);
    CarpPrint::logModule("Guild", "switched off");
    // One line of three gets through. It names this source file, so the place of the caller is
    // logged and not that of CarpPrint.
    EXPECT_THAT(logged, ElementsAre(AllOf(StartsWith("title:nil\n"), HasSubstr("TextTest.cpp"))));
}

} // namespace
} // namespace jade
