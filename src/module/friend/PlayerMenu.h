#pragma once

#include <string>
#include <string_view>

namespace jade {

/// What the player menu can do. The buttons always stand in this order.
enum class MenuAction {
    ViewEquipment = 1,
    SendChat,
    AddFriend,
    DeleteFriend,
    InviteToTeam,
    AddToBlacklist,
    RemoveFromBlacklist,
    InviteToGuild,
    Trade,
    HandOverLead,
    KickFromTeam,
    AppointLeader,
    AppointViceLeader,
    DismissViceLeader,
    AppointElder,
    DismissElder,
    KickFromGuild,
    LeaveTeam,
    DismissTeam,
};

struct MenuEntry {
    MenuAction id;
    std::string_view name;
};

/// How a player stands to the hero, which chooses the menu's actions. The first four are also the tabs of the
/// friends window.
enum RelationType {
    FTYPE_NONE = -1, ///< The opener lists the actions.
    FTYPE_FRIEND = 1,
    FTYPE_NEARBY,
    FTYPE_ENEMY,
    FTYPE_BLACKLIST,
    FTYPE_GUILD,            ///< The opener lists the actions.
    FTYPE_OTHER,            ///< Targeted on the map.
    FTYPE_TEAM_LEADER,      ///< The hero, in a team that another leads.
    FTYPE_TEAM_MEMBER,      ///< A team-mate, in a team that another leads.
    FTYPE_TEAM_SELF_LEADER, ///< The hero, who leads.
    FTYPE_TEAM_SELF_MEMBER, ///< A team-mate of the hero, who leads.
};

/// The player whom an action is about.
struct MenuUserData {
    std::string uid;
    std::string name;
    int vipLv = 0;
};

} // namespace jade
