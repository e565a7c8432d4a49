#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <optional>

namespace jade {

/// The banner that tells of a new attack value.
class TipAttackPopup : public ScriptBehaviour {
public:
    /// Starts afresh, also in the middle of a fade.
    void show(std::int64_t value, std::int64_t delta, std::optional<bool> up);

private:
    void Awake() override;
    void startFade();
    void fade(float progress);
    void hide();
};

} // namespace jade
