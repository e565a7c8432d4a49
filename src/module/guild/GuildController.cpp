/*
 * Opens the player menu for a guild member and connects the warehouse buttons to the guild's
 * requests. showPlayerMenu finds the member's record by role id, and actionsFor picks the entries
 * from that record and the player's own rank.
 */
#include "module/guild/GuildController.h"

#include "manager/EventManager.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"
#include "store/PlayerManager.h"

namespace jade::GuildController {
namespace {

std::vector<MenuAction> actionsFor(const GuildMemberRecord& member) {
    using enum MenuAction;
    // Tested before the rank, so a leader can't appoint or expel himself from his own row.
    if (member.id == PlayerManager::player().roleId) return {ViewEquipment};
    if (!GuildProxy::isLeader()) return {AddFriend, InviteToTeam, ViewEquipment, SendChat};
    const auto office = static_cast<GuildOffice>(member.guildOffice);
    // The two office entries switch separately: an elder gets AppointViceLeader and DismissElder.
    return {AddFriend,
            InviteToTeam,
            ViewEquipment,
            SendChat,
            AppointLeader,
            office == GuildOffice::ViceLeader ? DismissViceLeader : AppointViceLeader,
            office == GuildOffice::Elder ? DismissElder : AppointElder,
            KickFromGuild};
}

} // namespace

void load() {
    EventManager::AddListener(events::showPlayerMenu, &showPlayerMenu);
    EventManager::AddListener(events::donateItem, &GuildMsg::C_GuildDonateItem);
    EventManager::AddListener(events::swapItem, &GuildMsg::C_GuildSwopItem);
}

void showPlayerMenu(const std::string& id) {
    const GuildMemberRecord* member = GuildProxy::getMemberDataById(id);
    // An id that is not in the member list opens nothing.
    if (!member) return;
    FriendInfoPanel& menu = FriendInfoPanel::instance();
    menu.showMenu({.uid = member->id, .name = member->name}, FTYPE_GUILD, actionsFor(*member));
    menu.show();
}

} // namespace jade::GuildController
