// The actions of the player menu.

#include "store/FriendManager.h"

#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/misc/MsgPanel.h"
#include "module/rank/RankPanel.h"
#include "module/team/TeamEvents.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

using enum MenuAction;

void openPrivateChat(const MenuUserData& player) {
    FriendPanel::hideIfShown();
    EventManager::Notify(events::viewPrivateChannel, player.uid, player.name, player.vipLv);
}

// Sends nothing itself: the request sits in the callback that is handed to the message window.
void askToDeleteFriend(const MenuUserData& player) {
    // The callback owns a copy of the uid, because `player` is only a reference and may be gone by
    // the time the callback runs.
    MsgPanel::instance().showVeiw(fmt::format("您确认要把{}移出好友列表吗？", literal(player.name)),
                                  [uid = player.uid] { Msg::friendDelFriendReq(uid); });
}

// The office travels as an event that names the player by name, not by uid.
void appoint(const MenuUserData& player, GuildOffice office) {
    EventManager::Notify(events::C_AppointOffice, player.name, office);
}

/// False for a number that is no action.
bool perform(MenuAction action, const MenuUserData& player) {
    // Some requests identify the player by uid and others by name, so the two cannot be swapped: a
    // blacklist entry goes by uid, a friend request by name. Leaving or dismissing a team uses
    // nothing of `player`.
    switch (action) {
    case ViewEquipment:
        Msg::roleExamine(player.uid);
        if (RankPanel* ranks = RankPanel::ifBuilt()) ranks->onScrollRectChanged();
        break;
    case SendChat: openPrivateChat(player); break;
    case AddFriend: Msg::friendMakeFriendReq(player.name); break;
    case DeleteFriend: askToDeleteFriend(player); break;
    case InviteToTeam: Msg::teamJoinOrInvite(player.name); break;
    case AddToBlacklist: Msg::friendDarkListInsert(player.uid); break;
    case RemoveFromBlacklist: Msg::friendDarkListRemove(player.uid); break;
    case InviteToGuild: Msg::guildInvite(player.name); break;
    case Trade: Msg::dealInvite(player.name); break;
    case HandOverLead: Msg::teamLeader(player.name); break;
    case KickFromTeam: Msg::teamKick(player.name); break;
    case AppointLeader: appoint(player, GuildOffice::Leader); break;
    case AppointViceLeader: appoint(player, GuildOffice::ViceLeader); break;
    case AppointElder: appoint(player, GuildOffice::Elder); break;
    // There is no separate dismissal: both cases appoint the player an ordinary member.
    case DismissViceLeader:
    case DismissElder: appoint(player, GuildOffice::Member); break;
    case KickFromGuild: EventManager::Notify(events::C_RemoveGuild, player.name, player.uid); break;
    case LeaveTeam: Msg::teamCreateOrQuit(); break;
    case DismissTeam: Msg::teamDismiss(); break;
    default: return false;
    }
    return true;
}

// True for the actions after which `menuClickById` sends `hideHead`. Trade, for example, is not in
// the list, so its count is 0 and the head stays.
bool endsHighlight(MenuAction action) {
    constexpr MenuAction actions[] = {ViewEquipment, SendChat,     AddFriend, InviteToGuild,
                                      HandOverLead,  KickFromTeam, LeaveTeam, DismissTeam};
    return std::ranges::count(actions, action) > 0;
}

} // namespace

// The size is repeated in the class declaration, so both change together. An entry also needs a
// case in `perform`, or a click on it ends in the warning; one that should hide the head must be
// added to `endsHighlight` too.
const std::array<MenuEntry, 19> FriendManager::MENU_LIST{{
    {ViewEquipment, "查看装备"},
    {SendChat, "发送聊天"},
    {AddFriend, "添加好友"},
    {DeleteFriend, "删除好友"},
    {InviteToTeam, "邀请组队"},
    {AddToBlacklist, "添加黑名单"},
    {RemoveFromBlacklist, "取消黑名单"},
    {InviteToGuild, "邀请行会"},
    {Trade, "交易"},
    {HandOverLead, "移交队长"},
    {KickFromTeam, "移除队伍"},
    {AppointLeader, "任命会长"},
    {AppointViceLeader, "任命副会长"},
    {DismissViceLeader, "废除副会长"},
    {AppointElder, "任命长老"},
    {DismissElder, "废除长老"},
    {KickFromGuild, "请离行会"},
    {LeaveTeam, "离开队伍"},
    {DismissTeam, "解散队伍"},
}};

// Runs the action first and tidies up afterwards: the info window closes after any known action,
// the targeted player's head only after some.
void FriendManager::menuClickById(MenuAction id, const MenuUserData& userData) {
    // An unknown number leaves here, so the info window stays open and no event is sent.
    if (!perform(id, userData)) return Log::warning("未注册菜单处理方法");
    FriendInfoPanel::hideIfShown();
    if (endsHighlight(id)) EventManager::Notify(events::hideHead);
}

} // namespace jade
