#pragma once

#include "component/Window.h"
#include "module/friend/MenuBox.h"

namespace jade {

/// The menu of actions on another player. Its opener fills it, and then shows it.
class FriendInfoPanel : public Window<FriendInfoPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/FriendInfoPanel";

    void showMenu(const MenuUserData& data, RelationType sType, std::vector<MenuAction> customButList = {});

private:
    void onInit() override;
    void onClose();

    MenuBox box_;
};

} // namespace jade
