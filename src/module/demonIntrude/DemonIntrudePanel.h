#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the demon invasion.
class DemonIntrudePanel : public Singleton<DemonIntrudePanel> {
public:
    void show() { notBuiltYet("DemonIntrudePanel.show"); }
};

} // namespace jade
