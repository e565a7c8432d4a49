#pragma once

#include "engine/core/Context.h"
#include "scene/TickBuffer.h"

namespace jade {

/// Times the coming and the playing of ticks. It runs on through changes of scene.
class TickPlayback : public Singleton<TickPlayback> {
public:
    /// A whole tick has come. Tells the latency meter when, and how long the last second's worth took.
    void noteArrival();
    /// One fixed step. Every tick but the newest is played at once. That one waits for the next to come,
    /// unless the steps are further apart than ticks are; so the world runs one tick behind, and evenly.
    void step(TickBuffer& ticks);

private:
    double accumulator_ = 0;
    std::optional<double> lastStopCheck_;

    std::optional<double> lastArrival_;
    int arrivals_ = 0;
    double gapSum_ = 0;
    std::optional<double> lastGapSum_;
};

/// The display clock chases the time of the newest tick: slowing when it is ahead, and jumping when it has
/// lost touch. This is its move in one frame.
struct ClockStep {
    double realtime;
    bool snappedBack = false;
};
/// `maxDelay` is in milliseconds, and counts only while the hero's moves are predicted.
ClockStep stepDisplayClock(double realtime, double target, double deltaTime, bool isAheadGo, double maxDelay);

} // namespace jade
