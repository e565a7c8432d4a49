#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The server's time and day. Day 1 is the one it was started on; the next begins at local midnight.
class Calendar : public Feature<Calendar> {
public:
    Calendar();

    /// Unix seconds.
    static std::int64_t now();
    static int serverDay() { return instance().serverDay_; }

private:
    void onTick();
    void beginDay(int serverDay);

    int serverDay_ = 1;
    std::int64_t localDay_;
};

} // namespace jade::practice
