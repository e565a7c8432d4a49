#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The settings window.
class SystemSetPanel : public Singleton<SystemSetPanel> {
public:
    void show() { notBuiltYet("SystemSetPanel.show"); }
};

} // namespace jade
