/*
 * Measures how regularly ticks arrive, plays them from the buffer at a fixed pace, and steers the
 * display clock towards its target.
 */
#include "scene/TickPlayback.h"

#include "common/Motion.h"
#include "common/aoi/AoiHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/nodes/Stage.h"
#include "scene/NetDelay.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double tickSeconds = secondsOf(1);

// How far the display clock may be from its target, in seconds.
constexpr double slowDownAhead = 0.005, slowDownAheadPredicting = 0.01;
constexpr double snapAhead = 1;
constexpr double jumpBehind = secondsOf(5);
constexpr double jumpShare = 0.9;
/// On a line this bad the hero would do nothing but snap back, so the clock is left to run.
constexpr double hopelessDelay = 3000;

void updateNextFrame(TickBuffer& ticks) {
    const std::optional<RawBlocks> records = ticks.takeNext();
    if (!records) return;
    // takeNext has already moved frame() to the tick of these records. The guard keeps one bad
    // record from costing the rest.
    for (const ByteView record : *records)
        guard({"tick record"}, [&] { aoi::aoiHandle(*ticks.frame(), record); });
}

} // namespace

void TickPlayback::noteArrival() {
    const double now = Timer::now();
    gapSum_ += now - std::exchange(lastArrival_, now).value_or(now);
    // Until the first full count there is no sum, and the latency meter shows nothing new.
    if (++arrivals_ == frameRate) {
        lastGapSum_ = std::exchange(gapSum_, 0);
        arrivals_ = 0;
    }
    NetDelay::updateLastRecvMsgTime(now, lastGapSum_);
}

void TickPlayback::step(TickBuffer& ticks) {
    if (!ticks.nextFrame()) return;
    const Tick backlog = std::max<Tick>(ticks.totalFrame() - *ticks.frame(), 0);
    // The backlog is added as time, so ticks that have piled up are played within this step.
    accumulator_ += Stage::fixedDeltaTime + secondsOf(backlog);
    while (accumulator_ > tickSeconds) {
        const double now = Clock::instance().realtime();
        const std::optional<double> lastCheck = std::exchange(lastStopCheck_, now);
        // The time is that between two checks, not since the last tick played, so frequent steps
        // go on waiting. The accumulator keeps what it has.
        if (lastCheck && ticks.isAtNewest() && now - *lastCheck < tickSeconds) break;

        const Tick skipped = ticks.skipEmpty(tickAt(accumulator_));
        // A run of skipped ticks is paid for in one pass and plays no records; otherwise one tick
        // is paid for and played.
        accumulator_ -= secondsOf(std::max<Tick>(skipped, 1));
        if (skipped == 0) updateNextFrame(ticks);
    }
}

ClockStep stepDisplayClock(double realtime, double target, double deltaTime, bool isAheadGo,
                           double maxDelay) {
    // A long frame moves the clock by one tick at most; larger corrections are left to the cases
    // below.
    const double dt = std::min(deltaTime, tickSeconds);
    const double next = realtime + dt, ahead = realtime - target;
    if (ahead > snapAhead) {
        if (isAheadGo && maxDelay > hopelessDelay) return {next};
        return {target + dt, true};
    }
    if (ahead > (isAheadGo ? slowDownAheadPredicting : slowDownAhead)) return {realtime + dt / 2};
    // At twenty ticks a second, a clock at 10 with its target at 11 and a dt of 0.05 goes to 10.05
    // + 0.9 * 0.95 = 10.905.
    if (ahead < -jumpBehind) return {std::lerp(next, target, jumpShare)};
    return {next};
}

} // namespace jade
