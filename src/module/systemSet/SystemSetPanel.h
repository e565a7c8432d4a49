#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The settings window.
class SystemSetPanel : public Singleton<SystemSetPanel> {
public:
    void show() { notBuiltYet("SystemSetPanel.show"); }
};

} // namespace jade
