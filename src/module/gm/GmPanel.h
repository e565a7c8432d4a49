#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The developer console.
class GmPanel : public Singleton<GmPanel> {
public:
    void show() { notBuiltYet("GmPanel.show"); }
};

} // namespace jade
