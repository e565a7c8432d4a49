#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the mirage temple.
class TempleEnterPanel : public Singleton<TempleEnterPanel> {
public:
    void show() { notBuiltYet("TempleEnterPanel.show"); }
};

} // namespace jade
