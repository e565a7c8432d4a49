#pragma once

namespace jade::Helper {

struct TimeSplit {
    int day = 0, hour = 0, min = 0, sec = 0;

    bool operator==(const TimeSplit&) const = default;
};

/// A duration in its units. The days start over after a year.
TimeSplit toTimeDHMS(double seconds);

} // namespace jade::Helper
