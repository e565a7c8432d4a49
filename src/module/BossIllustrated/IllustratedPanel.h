#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The boss handbook.
class IllustratedPanel : public Singleton<IllustratedPanel> {
public:
    void compelOpen(int) { notBuiltYet("IllustratedPanel.compelOpen"); }
};

} // namespace jade
