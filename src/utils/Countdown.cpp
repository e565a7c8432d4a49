/*
 * Drives a count from a repeating timer whose every step ends in report.
 */
#include "utils/Countdown.h"

#include "utils/Timer.h"

namespace jade {

void Countdown::start(std::int64_t seconds, Callback<std::int64_t> onTick, Callback<> onEnd,
                      double stepSeconds) {
    left_ = seconds;
    onTick_ = std::move(onTick);
    onEnd_ = std::move(onEnd);
    Timer::add({this, &Countdown::step}, stepSeconds);
    if (first_ == FirstTick::atOnce) report();
}

void Countdown::stop() {
    left_ = 0;
    Timer::remove({this, &Countdown::step});
}

void Countdown::step() {
    --left_;
    report();
}

void Countdown::report() {
    if (isRunning()) return onTick_(left_);
    // Stopping comes before onEnd_, so that a countdown started from there is not stopped again.
    stop();
    onEnd_();
}

} // namespace jade
