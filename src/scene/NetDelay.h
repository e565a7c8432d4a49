#pragma once

#include "engine/core/Log.h"

#include <optional>

namespace jade {

/// The latency meter.
class NetDelay {
public:
    static void enterScene() { notBuiltYet("NetDelay.enterScene"); }
    static void exitScene() { notBuiltYet("NetDelay.exitScene"); }
    static void onFrame() {}
    static void updateLastRecvMsgTime(double /*time*/, std::optional<double> /*totalTime*/) {}
    static bool isAheadGo() { return false; }
    /// In milliseconds.
    static double getMaxDelay() { return 0; }
};

} // namespace jade
