#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The god furnace.
class FurnacePanel : public Singleton<FurnacePanel> {
public:
    void show() { notBuiltYet("FurnacePanel.show"); }
    /// Each does nothing unless the window is shown.
    static void updateVeiw() { notBuiltYet("FurnacePanel.updateVeiw"); }
    static void updateHaveNum() { notBuiltYet("FurnacePanel.updateHaveNum"); }
    void setTabView(int) { notBuiltYet("FurnacePanel.setTabView"); }
};

} // namespace jade
