#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The main screen.
class MainUI : public Singleton<MainUI> {
public:
    void updateMapName() { notBuiltYet("MainUI.updateMapName"); }
    void updateRolePos() { notBuiltYet("MainUI.updateRolePos"); }
    void refresh() { notBuiltYet("MainUI.refresh"); }
    void updateHead() { notBuiltYet("MainUI.updateHead"); }
    void refreshQuickItem() { notBuiltYet("MainUI.refreshQuickItem"); }
    void playLvUpAuto() { notBuiltYet("MainUI.playLvUpAuto"); }
};

} // namespace jade
