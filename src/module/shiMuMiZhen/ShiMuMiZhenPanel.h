#pragma once

#include "common/CreatureTables.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The ranking of the stone-tomb maze.
class ShiMuMiZhenPanel : public Singleton<ShiMuMiZhenPanel> {
public:
    void show() { notBuiltYet("ShiMuMiZhenPanel.show"); }
    void showViewByJob(NpcJob) { notBuiltYet("ShiMuMiZhenPanel.showViewByJob"); }
};

} // namespace jade
