#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The window of the top-up and spending events.
class RechargeFeedback : public Singleton<RechargeFeedback> {
public:
    /// Sets `isFirst`, so that the next list of open events only rebuilds the menu.
    static void clearData() { notBuiltYet("RechargeFeedback.clearData"); }
    /// While it is shown: clears `readyOpenMenu`, runs `onHide` and sends `marketActMgrOpenList`.
    static void reloadIfShown() { notBuiltYet("RechargeFeedback.reloadIfShown"); }
    static RechargeFeedback* ifShown() { return nullptr; }
    void show() { notBuiltYet("RechargeFeedback.show"); }
    void hide() { notBuiltYet("RechargeFeedback.hide"); }
    /// Takes the events that are open, and makes a menu of them.
    void initUI(const server::marketActMgrOpenList&) { notBuiltYet("RechargeFeedback.initUI"); }
    void switchMenu(const std::string&) { notBuiltYet("RechargeFeedback.switchMenu"); }

    /// The menu to open when the list of events arrives; empty for none.
    std::string readyOpenMenu;
};

} // namespace jade
