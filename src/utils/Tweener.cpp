/*
 * Drives all tweens from one repeating timer. Adding a tween stores its step callback with a start
 * time, a duration and an easing. Each pass turns the elapsed time into eased progress for the
 * step; a tween whose time is up gets its last step, is removed, and then has its completion
 * called.
 */
#include "utils/Tweener.h"

#include "engine/core/Census.h"
#include "utils/Schedule.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// Replaces a total time of 0 or less, so that the easing is given a duration above 0.
constexpr double shortestTime = 0.00001;

struct TweenState {
    double beginTime = 0;
    double totalTime = shortestTime;
    Easing easing = Easings::LINEAR;
    Callback<> complete;

    float valueAt(double elapsed) const { return static_cast<float>(easing(elapsed, 0, 1, totalTime)); }
};

} // namespace

struct Tweener::Tweens : Schedule<TweenState, float> {
    /// A failure travels on to the timer service, which then holds back the whole driver for a frame.
    void advance(Record& tween, double now) {
        const WatchedCall watched(placeOf("tween", tween));
        const double elapsed = now - tween.beginTime;
        if (elapsed < tween.totalTime) return call(tween, tween.valueAt(elapsed));

        // Both are copied first, since the last step may remove its own tween, and the record
        // could then be recycled for another.
        const CallbackKey key = keyOf(tween);
        const Callback<> complete = tween.complete;
        call(tween, tween.valueAt(tween.totalTime));
        remove(key);
        complete.callInPlace();
    }
};

Tweener::Tweener() : tweens_(std::make_unique<Tweens>()) {
    Timer::add({this, &Tweener::onTimer}, 0);
    Census::track(this, "Tweener.list", *tweens_);
}

Tweener::~Tweener() = default;

void Tweener::add(double totalTime, Callback<float> step, Callback<> complete, Easing easing) {
    if (!step) return;
    TweenState& tween = instance().tweens_->add(std::move(step));
    // Every field is set, so a restarted tween keeps nothing of its earlier run.
    tween = {Timer::now(), totalTime > 0 ? totalTime : shortestTime, easing ? easing : LINEAR,
             std::move(complete)};
}

void Tweener::remove(const Callback<float>& step) {
    removeKey(step.key());
}

void Tweener::removeKey(const CallbackKey& key) {
    // An owner may clean up while the context is being taken down.
    if (Tweener* tweener = Context::current().find<Tweener>()) tweener->tweens_->remove(key);
}

bool Tweener::has(const Callback<float>& step) {
    return step && instance().tweens_->contains(step.key());
}

void Tweener::onTimer() {
    tweens_->pass([this, now = Timer::now()](Tweens::Record& tween) {
        tweens_->advance(tween, now);
        return true;
    });
}

} // namespace jade
