#pragma once

#include "engine/core/Log.h"
#include "store/ItemRecord.h"

namespace jade {

/// The character window.
class RolePanel {
public:
    /// Each does nothing unless the window is shown.
    static void updteProperty(const AttrBlock&) { notBuiltYet("RolePanel.updteProperty"); }
    static void updateEquip(const ItemList&) { notBuiltYet("RolePanel.updateEquip"); }
    static void delEquip(const ItemList&) { notBuiltYet("RolePanel.delEquip"); }
};

} // namespace jade
