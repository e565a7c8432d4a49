#pragma once

#include "engine/core/Log.h"

#include <vector>

namespace jade {

/// What the menu can do to a player.
enum class MenuAction { ViewEquipment = 1, SendChat, AddFriend, DeleteFriend, InviteToTeam, AddToBlacklist };

/// How the player stands to the hero, which chooses the actions unless the opener lists its own.
enum RelationType { FTYPE_NONE = -1, FTYPE_OTHER = 6 };

struct MenuUserData {
    std::string uid;
    std::string name;
};

/// The menu of actions on another player.
class FriendInfoPanel : public Singleton<FriendInfoPanel> {
public:
    void showMenu(const MenuUserData&, RelationType, const std::vector<MenuAction>&) {
        notBuiltYet("FriendInfoPanel.showMenu");
    }
    void show() { notBuiltYet("FriendInfoPanel.show"); }
};

} // namespace jade
