#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The developer console.
class GmPanel : public Singleton<GmPanel> {
public:
    void show() { notBuiltYet("GmPanel.show"); }
};

} // namespace jade
