#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <optional>

namespace jade {

/// The scheduler and the frame clock. A timer is keyed by its callback: adding it again restarts it, with
/// the new delay and the new leading arguments. It ends with `remove`, or when its owner is gone.
///
///     Timer::add({this, &Shop::tick}, 1);
///     Timer::once({this, &Shop::select, index}, 0.2);
///     Timer::remove({this, &Shop::tick});
class Timer : public Singleton<Timer> {
public:
    Timer();
    ~Timer() override;

    /// Calls back again and again, each time that more than `seconds` have passed; with 0, every frame.
    static void add(Callback<> callback, double seconds);
    /// Calls back once, in the first frame that is more than `seconds` from now; with 0, the next frame.
    static void once(Callback<> callback, double seconds);
    static void remove(const Callback<>& callback);
    /// `remove` for a member function that was given leading arguments.
    template <class Owner, class Method>
    static void remove(Owner* owner, Method method) {
        removeKey(Callback<>::keyOf(owner, method));
    }
    static bool has(const Callback<>& callback);

    /// Seconds since the client started, read once per frame.
    static double now();
    /// Counts frames at no more than `emulatorFrameRate()` a second. Looping animations advance by it.
    static std::int64_t frameCount();
    /// The measured frame rate, lowered to one of a few steps.
    static double emulatorFrameRate();

private:
    class Host;
    struct Timers;

    static void removeKey(const CallbackKey& key);
    void arm(Callback<> callback, double seconds, bool isOneShot);
    void runFrame();
    void measureFrameRate();
    void countEmulatedFrame();

    std::unique_ptr<Timers> timers_;
    double now_;
    double lastUpdateTime_;
    int frameUpdate_ = 0;
    double emulatorFrameRate_ = 60;
    std::int64_t frameCount_ = 0;
    std::optional<double> lateUpdateTime_;
};

} // namespace jade
