#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window that shows ways to become stronger.
class StrengthenPanel : public Singleton<StrengthenPanel> {
public:
    void show() { notBuiltYet("StrengthenPanel.show"); }
};

} // namespace jade
