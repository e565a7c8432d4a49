#pragma once

#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The tracker of defending the city.
class ExpMissionMini {
public:
    /// Does nothing unless the window is shown.
    static void refresh() { notBuiltYet("ExpMissionMini.refresh"); }
    /// Takes the calls, the round and whether inspiring is offered, and shows itself.
    static void show(const server::swlcInfo&) { notBuiltYet("ExpMissionMini.show"); }
};

} // namespace jade
