#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "utils/Easing.h"

namespace jade {

/// Animations that run for a fixed time. A tween is keyed by its step callback: adding it again restarts it.
/// It ends when its time is up, with `remove`, or when the step's owner is gone.
///
///     Tweener::add(0.2, {this, &Menu::slide}, {this, &Menu::onOpened}, Tweener::QUAD_EASE_IN_OUT);
class Tweener : public Singleton<Tweener>, public Easings {
public:
    Tweener();
    ~Tweener() override;

    /// `step` gets the eased progress in every frame, and 1 last; then `complete` is called. To run a tween
    /// again, add it from `complete`: its own last step is too early.
    static void add(double totalTime, Callback<float> step, Callback<> complete = nullptr,
                    Easing easing = LINEAR);
    /// Stops a tween where it is, without its completion.
    static void remove(const Callback<float>& step);
    /// `remove` for a member function that was given leading arguments.
    template <class Owner, class Method>
    static void remove(Owner* owner, Method method) {
        removeKey(Callback<float>::keyOf(owner, method));
    }
    static bool has(const Callback<float>& step);

private:
    struct Tweens;

    static void removeKey(const CallbackKey& key);
    void onTimer();

    std::unique_ptr<Tweens> tweens_;
};

} // namespace jade
