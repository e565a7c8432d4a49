#pragma once

#include "component/UIBase.h"
#include "module/friend/PlayerMenu.h"

#include <optional>

namespace jade {

/// A button that runs one action of the player menu.
class FriendMenuBut : public Cell<FriendMenuBut> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/friendInfoBut";

    void onInit(const MenuEntry& entry);
    /// Without a player, a click does nothing.
    void setUserData(std::optional<MenuUserData> record) { userData_ = std::move(record); }
    MenuAction action() const { return action_; }

private:
    void onClick() const;

    MenuAction action_{};
    std::optional<MenuUserData> userData_;
};

} // namespace jade
