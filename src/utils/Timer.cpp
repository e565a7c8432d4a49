#include "utils/Timer.h"

#include "engine/core/Census.h"
#include "engine/core/Clock.h"
#include "engine/nodes/ScriptBehaviour.h"
#include "utils/Schedule.h"

namespace jade {
namespace {

/// Seconds over which the frame rate is measured.
constexpr double updateDeltaTime = 3;

struct TimerState {
    double beginTime = 0;
    double delay = 0;
    bool isOneShot = false;
    /// Set by a failed call. Sitting out one due check gives the timers behind this one their turn.
    bool skipsNextCheck = false;
};

double frameRateStep(double measured) {
    struct Step {
        double above, rate;
    };
    static constexpr Step steps[] = {{60, 60}, {50, 45}, {40, 30}, {20, 20}, {15, 15}, {10, 10}};
    for (const Step& step : steps)
        if (measured > step.above) return step.rate;
    return measured;
}

} // namespace

struct Timer::Timers : Schedule<TimerState> {
    /// False when the callback failed, which ends the pass.
    bool fireIfDue(Record& timer, double now) {
        if (!(now > timer.beginTime + timer.delay)) return true;
        const Place place = placeOf("timer", timer);
        if (timer.isOneShot) return guard(place, [&] { take(timer).callInPlace(); });
        if (std::exchange(timer.skipsNextCheck, false)) return true;

        timer.beginTime = now;
        // Marked beforehand, so that a callback that removes its timer leaves no mark on the recycled record.
        timer.skipsNextCheck = true;
        if (!guard(place, [&] { call(timer); })) return false;
        timer.skipsNextCheck = false;
        return true;
    }
};

/// Passes the frame loop's calls on.
class Timer::Host : public ScriptBehaviour {
    void Update() override { instance().runFrame(); }
    void FixedUpdate() override { instance().countEmulatedFrame(); }
};

Timer::Timer()
    : timers_(std::make_unique<Timers>()), now_(Clock::instance().realtime()), lastUpdateTime_(now_) {
    Node::create("Timer").addComponent<Host>().setEnabled(true);
    Census::track(this, "Timer.timerList", *timers_);
}

Timer::~Timer() = default;

void Timer::add(Callback<> callback, double seconds) {
    instance().arm(std::move(callback), seconds, false);
}

void Timer::once(Callback<> callback, double seconds) {
    instance().arm(std::move(callback), seconds, true);
}

void Timer::remove(const Callback<>& callback) {
    removeKey(callback.key());
}

void Timer::removeKey(const CallbackKey& key) {
    // An owner may clean up while the context is being taken down.
    if (Timer* timer = Context::current().find<Timer>()) timer->timers_->remove(key);
}

bool Timer::has(const Callback<>& callback) {
    return callback && instance().timers_->contains(callback.key());
}

double Timer::now() {
    return instance().now_;
}

std::int64_t Timer::frameCount() {
    return instance().frameCount_;
}

double Timer::emulatorFrameRate() {
    return instance().emulatorFrameRate_;
}

void Timer::arm(Callback<> callback, double seconds, bool isOneShot) {
    if (!callback) return;
    TimerState& timer = timers_->add(std::move(callback));
    timer.beginTime = now_;
    timer.delay = std::max(0.0, seconds);
    timer.isOneShot = isOneShot;
}

void Timer::runFrame() {
    now_ = Clock::instance().realtime();
    measureFrameRate();
    timers_->pass([this](Timers::Record& timer) { return timers_->fireIfDue(timer, now_); });
}

void Timer::measureFrameRate() {
    ++frameUpdate_;
    const double elapsed = now_ - lastUpdateTime_;
    if (elapsed < updateDeltaTime) return;
    emulatorFrameRate_ = frameRateStep(frameUpdate_ / elapsed);
    frameUpdate_ = 0;
    lastUpdateTime_ = now_;
}

void Timer::countEmulatedFrame() {
    if (lateUpdateTime_ && now_ < *lateUpdateTime_ + 1 / emulatorFrameRate_) return;
    ++frameCount_;
    lateUpdateTime_ = now_;
}

} // namespace jade
