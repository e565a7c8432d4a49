#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The reminder bubbles over the main screen.
class PushPanel {
public:
    static void removePush(std::string_view) { notBuiltYet("PushPanel.removePush"); }
};

} // namespace jade
