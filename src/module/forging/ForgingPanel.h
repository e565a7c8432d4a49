#pragma once

#include "engine/core/Log.h"
#include "store/ItemRecord.h"

namespace jade {

/// The window for strengthening and spirit injection.
class ForgingPanel : public Singleton<ForgingPanel> {
public:
    void show() { notBuiltYet("ForgingPanel.show"); }
    /// Each does nothing unless the window is shown.
    static void setNimbus(std::int64_t) { notBuiltYet("ForgingPanel.setNimbus"); }
    static void updateBodyEquip(const ItemList&) { notBuiltYet("ForgingPanel.updateBodyEquip"); }
    static void updateBagEquip(const ItemList&) { notBuiltYet("ForgingPanel.updateBagEquip"); }
    void setTabIndex(int) { notBuiltYet("ForgingPanel.setTabIndex"); }
};

} // namespace jade
