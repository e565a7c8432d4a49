#pragma once

#include "engine/core/Log.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// Shows the on-screen log after a hidden gesture.
class LogViewController : public ScriptBehaviour {
public:
    void onInit() { notBuiltYet("LogViewController.onInit"); }
};

} // namespace jade
