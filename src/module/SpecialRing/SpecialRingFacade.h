#pragma once

#include "engine/core/Log.h"
#include "module/SpecialRing/SpecialRingModel.h"

namespace jade {

/// Registers the events of the special rings at start-up.
class SpecialRingFacade {
public:
    /// The controller's listeners are in place; the window's events are not yet.
    static void init() {
        SpecialRingController::init();
        notBuiltYet("SpecialRingFacade.init");
    }
};

} // namespace jade
