#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of the top-up and spending events.
class RechargeFeedback : public Singleton<RechargeFeedback> {
public:
    /// Sets `isFirst`, so that the next list of open events only rebuilds the menu.
    static void clearData() { notBuiltYet("RechargeFeedback.clearData"); }
    /// While it is shown: clears `readyOpenMenu`, runs `onHide` and sends `marketActMgrOpenList`.
    static void reloadIfShown() { notBuiltYet("RechargeFeedback.reloadIfShown"); }
    static RechargeFeedback* ifShown() { return nullptr; }
    void switchMenu(const std::string&) { notBuiltYet("RechargeFeedback.switchMenu"); }

    /// The menu to open when the list of events arrives; empty for none.
    std::string readyOpenMenu;
};

} // namespace jade
