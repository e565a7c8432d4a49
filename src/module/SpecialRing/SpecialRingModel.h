#pragma once

#include "engine/core/Log.h"

#include <cstdint>

namespace jade {

/// The state of the player's special rings.
class SpecialRingModel {
public:
    /// The seconds until the ring can revive the hero again.
    static void setRingCd(std::int64_t) { notBuiltYet("SpecialRingModel.setRingCd"); }
};

} // namespace jade
