#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The server's time and day. Day 1 is the one it was started on; the next begins at local midnight.
class Calendar : public Feature<Calendar> {
public:
    Calendar();

    /// Unix seconds.
    static std::int64_t now();
    /// Until the local midnight at which the next server day begins.
    static std::int64_t secondsLeftToday();
    /// The next moment at which a period of so many seconds, counted from the local midnight, comes round:
    /// with two hours, the next even hour of the local clock.
    static std::int64_t nextTurnOf(std::int64_t period);
    static int serverDay() { return instance().serverDay_; }
    /// When the server day began; 0 for the first, which began before anyone came.
    static std::int64_t dayBegan() { return instance().dayBegan_; }

private:
    void onTick();
    void beginDay(int serverDay);

    int serverDay_ = 1;
    std::int64_t dayBegan_ = 0;
    std::int64_t localDay_;
};

} // namespace jade::practice
