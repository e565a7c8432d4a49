#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The treasure-digging window.
class PreciousPanel : public Singleton<PreciousPanel> {
public:
    /// The page that the window opens on.
    int currPage = 1;
    static void clearData() { notBuiltYet("PreciousPanel.clearData"); }
};

} // namespace jade
