/*
 * Turns the clock into local days and begins a new server day when a tick finds that the local day
 * has moved on. A new day, from a tick or the `day` command, is stored first, then broadcast, then
 * told to the other features.
 */
#include "practice/features/Calendar.h"

#include "engine/core/Clock.h"
#include "practice/features/Accounts.h"
#include "practice/features/ServerActivities.h"

namespace jade::practice {
namespace {

constexpr std::int64_t daySeconds = 24 * 3600;

std::int64_t localTime() {
    const std::int64_t now = Calendar::now();
    return now + Clock::instance().utcOffset(now);
}

std::int64_t localDay() {
    return localTime() / daySeconds;
}

} // namespace

Calendar::Calendar() : localDay_(localDay()) {
    listen<Tick>(&Calendar::onTick);
    listen<LoggingIn>([this](const LoggingIn& login) {
        login.reply.serverTime = now();
        login.reply.serverDay = serverDay_;
    });
    command("day N", [this](Role&, Arguments& line) { beginDay(static_cast<int>(line.number(1, 9999))); });
}

std::int64_t Calendar::now() {
    return static_cast<std::int64_t>(Clock::instance().unixTime());
}

std::int64_t Calendar::secondsLeftToday() {
    return daySeconds - localTime() % daySeconds;
}

// At 03:30 with a period of 7200, 12600 % 7200 = 5400, so the turn is 1800 seconds off, at 04:00.
// Exactly on a turn, the result is a full period away.
std::int64_t Calendar::nextTurnOf(std::int64_t period) {
    return now() + period - localTime() % daySeconds % period;
}

void Calendar::onTick() {
    const std::int64_t today = localDay();
    // The exchange stores today even when no day begins, so one midnight is counted once.
    if (std::exchange(localDay_, today) < today) beginDay(serverDay_ + 1);
}

void Calendar::beginDay(int serverDay) {
    serverDay_ = serverDay;
    dayBegan_ = now();
    Accounts::instance().broadcast(
        server::pfCrossDay{.serverDay = serverDay, .mergeDay = ServerActivities::mergeDay()});
    tell(DayBegan{serverDay});
}

PRACTICE_FEATURE(Calendar)

} // namespace jade::practice
