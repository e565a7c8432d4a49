#pragma once

#include "engine/core/Context.h"

#include <chrono>
#include <cstdint>

namespace jade {

/// The client's only source of time. Whoever builds the client hands one in.
class Clock : public Singleton<Clock> {
public:
    /// Real time in seconds since the client started.
    virtual double realtime() const = 0;
    /// Seconds since 1970.
    virtual double unixTime() const = 0;
    /// Seconds that local time is ahead of UTC at the given moment.
    virtual int utcOffset(std::int64_t unixSeconds) const = 0;
};

class SystemClock : public Clock {
public:
    double realtime() const override;
    double unixTime() const override;
    int utcOffset(std::int64_t unixSeconds) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to, so that a run can be repeated exactly.
class SteppedClock : public Clock {
public:
    void advance(double seconds) { elapsed_ += seconds; }

    double realtime() const override { return elapsed_; }
    double unixTime() const override { return startsAt + elapsed_; }
    int utcOffset(std::int64_t) const override { return zoneOffset; }

    double startsAt = 1'767'240'000; ///< Noon on Thursday 1 January 2026, in the zone below.
    int zoneOffset = 8 * 3600;

private:
    double elapsed_ = 0;
};

} // namespace jade
