#pragma once

#include "common/Motion.h"

#include <optional>

namespace jade {

class Base;

/// Decides, within one frame, which of the objects under a tap was meant. Without a tap it does nothing.
class TapPicker {
public:
    explicit TapPicker(std::optional<GroundPoint> tap) : tap_(tap) {}

    void offer(Base& object) {
        if (tap_) consider(object);
    }
    /// Lets the chosen object act, or else takes the tap as one on the ground.
    void resolve() const;

private:
    void consider(Base& object);

    std::optional<GroundPoint> tap_;
    Base* chosen_ = nullptr;
};

} // namespace jade
