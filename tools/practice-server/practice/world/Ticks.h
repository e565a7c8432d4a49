#pragma once

#include "common/Motion.h"
#include "practice/Server.h"

namespace jade::practice {

/// A tick's number, or a number of ticks. The world knows no other time.
using Ticks = jade::Tick;

inline Ticks now() {
    return Server::instance().tick();
}

constexpr Ticks ticksOf(double seconds) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): lround is not constexpr, and no duration is negative.
    return static_cast<Ticks>(seconds * frameRate + 0.5);
}

/// True in one tick of each such period.
inline bool onceEvery(double seconds) {
    return now() % ticksOf(seconds) == 0;
}

} // namespace jade::practice
