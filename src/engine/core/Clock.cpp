/*
 * Measures elapsed time with the steady clock, which doesn't jump when the system's time is set,
 * and takes dates from the system clock.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace jade {

using Seconds = std::chrono::duration<double>;

double SystemClock::realtime() const {
    return Seconds(std::chrono::steady_clock::now() - start_).count();
}

double SystemClock::unixTime() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffset(std::int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The offset includes daylight saving time, so it can differ between two moments in one zone.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace jade
