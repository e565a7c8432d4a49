#pragma once

#include "engine/core/Callback.h"

#include <cstdint>

namespace jade {

/// Counts seconds down for the window that holds it as a member.
///
///     countdown_.start(10, {this, &Prompt::showSeconds}, {this, &Prompt::accept});
class Countdown : public Object {
public:
    /// Whether the first count is heard at once, or only a step later, already one less.
    enum class FirstTick { atOnce, afterStep };

    Countdown() = default;
    explicit Countdown(FirstTick first) : first_(first) {}

    /// `onTick` gets the seconds that are left, at once and then after each step, down to 1. In place of 0
    /// comes `onEnd`. Either may stop the countdown, or start it afresh. Started afresh while running, it
    /// counts from the new seconds.
    void start(std::int64_t seconds, Callback<std::int64_t> onTick, Callback<> onEnd = nullptr,
               double stepSeconds = 1);
    /// Ends it without `onEnd`.
    void stop();
    bool isRunning() const { return left_ > 0; }

private:
    void step();
    void report();

    FirstTick first_ = FirstTick::atOnce;
    std::int64_t left_ = 0;
    Callback<std::int64_t> onTick_;
    Callback<> onEnd_;
};

} // namespace jade
