#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The revive dialog.
class RelivePanel : public Singleton<RelivePanel> {
public:
    static void updateCount(int) { notBuiltYet("RelivePanel.updateCount"); }
    static RelivePanel* ifShown() { return nullptr; }
    void show() { notBuiltYet("RelivePanel.show"); }
    void hide() { notBuiltYet("RelivePanel.hide"); }
};

} // namespace jade
