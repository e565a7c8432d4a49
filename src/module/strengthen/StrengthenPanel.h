#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The window that shows ways to become stronger.
class StrengthenPanel : public Singleton<StrengthenPanel> {
public:
    void show() { notBuiltYet("StrengthenPanel.show"); }
};

} // namespace jade
