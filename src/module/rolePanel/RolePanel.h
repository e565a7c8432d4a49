#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "store/ItemRecord.h"

namespace jade {

/// The character window.
class RolePanel : public Singleton<RolePanel> {
public:
    /// Shows the window with the hero in it.
    static void openOnHero() { notBuiltYet("RolePanel.show"); }
    /// Opens the editor of the quick bar at a slot, from 1.
    static void showSkillSetting(int) { notBuiltYet("RolePanel.showSkillSetting"); }
    /// Each does nothing unless the window is shown.
    static void updteProperty(const AttrBlock&) { notBuiltYet("RolePanel.updteProperty"); }
    static void updateEquip(const ItemList&) { notBuiltYet("RolePanel.updateEquip"); }
    static void delEquip(const ItemList&) { notBuiltYet("RolePanel.delEquip"); }
    void setTabIndex(int) { notBuiltYet("RolePanel.setTabIndex"); }
};

} // namespace jade
