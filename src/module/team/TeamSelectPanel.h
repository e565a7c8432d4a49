#pragma once

#include "component/Window.h"
#include "module/friend/MenuBox.h"

namespace jade {

/// The player menu of the task tracker's team rows. It never offers a trade, and any action closes it.
class TeamSelectPanel : public Window<TeamSelectPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/TeamSelectPanel";

    void showMenu(const MenuUserData& data, RelationType sType, std::vector<MenuAction> customButList = {});
    /// Narrows the menu to one column, until it is next filled.
    void setPanelHeight();

private:
    void onInit() override;
    void onClose();

    MenuBox box_;
};

} // namespace jade
