#pragma once

#include "component/TabBar.h"
#include "component/Window.h"
#include "store/ItemRecord.h"

namespace jade {

class Panel;

/// The hero's character window: five tabs, each a window of its own that is built on its first selection and
/// then kept as a child of this one. It keeps no game state: it hands the player record's changes to the
/// role tab and opens the editor of the quick bar for the main screen.
class RolePanel : public Window<RolePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/RolePanle";

    enum Tab { ROLE = 1, SKILL, INSIDE, RECYCLE, RETURN };
    static constexpr int TYPE_HERO = 1;

    /// A tab and the name of its toggle, which the reminders, the unlocking and the tutorial address.
    struct TabEntry {
        int id;
        std::string_view tabName;
    };
    static constexpr std::array<TabEntry, 5> tabList{
        {{ROLE, "Role"}, {SKILL, "Skill"}, {INSIDE, "Inside"}, {RECYCLE, "Recycle"}, {RETURN, "Return"}}};

    static bool visible() { return ifShown() != nullptr; }
    /// The main screen's button: shows the window with the hero in it.
    static void openOnHero();
    /// Opens the editor of the quick bar at a slot of the main screen, from 1.
    static void showSkillSetting(int index);
    // Each does nothing unless the window is shown.
    static void updteProperty(const AttrBlock& attr);
    static void updateEquip(const ItemList& changed);
    static void delEquip(const ItemList& removed);

    void updateRolwView(int stype);
    /// As a tap on the tab does, and its toggle is turned on.
    void setTabIndex(int index);
    /// The handler of the tab toggles; a toggle that is turned off does nothing.
    void tabClick(int index, bool flag);
    int selectIndex() const { return selectIndex_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onClose();

    void selectTab(int index);
    /// The view of a tab, or null before its first selection.
    Panel* viewOf(int index) const;
    Panel& buildView(int index);

    TabBar<int> tabs_{{this, &RolePanel::selectTab},
                      {"txtTabLabel", Color{0.79f, 0.66f, 0.37f, 1}, Color{0.51f, 0.41f, 0.27f, 1}}};
    std::array<Ref<Panel>, 5> views_;
    int selectIndex_ = ROLE;
    int stype_ = TYPE_HERO;
};

} // namespace jade
