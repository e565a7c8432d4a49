#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of the server's activities.
class NewServerActivityPanel : public Singleton<NewServerActivityPanel> {
public:
    static NewServerActivityPanel* ifShown() { return nullptr; }
    void show() { notBuiltYet("NewServerActivityPanel.show"); }
    void showViewByActivityId(int) { notBuiltYet("NewServerActivityPanel.showViewByActivityId"); }
    /// While it is shown, runs `onShow` again.
    static void redrawIfShown() { notBuiltYet("NewServerActivityPanel.redrawIfShown"); }
    /// Whether the player may see this activity now.
    static bool checkExist(int) {
        notBuiltYet("NewServerActivityPanel.checkExist");
        return false;
    }
};

} // namespace jade
