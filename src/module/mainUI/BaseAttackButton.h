#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <optional>

namespace jade {

struct Pointer;

/// The large attack button. A tap strikes; a swipe up or down prefers players or monsters as targets.
class BaseAttackButton : public ScriptBehaviour {
private:
    void Awake() override;
    void onRelease(const Pointer& pointer);
    void onMainSkill();
    /// `way` is 1 for up and -1 for down.
    void nudge(float way, float progress);

    Vec2 home_{0};
    std::optional<double> lastAttackTime_;
};

} // namespace jade
