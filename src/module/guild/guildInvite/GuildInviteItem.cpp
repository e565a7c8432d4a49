/*
 * Draws an invitation and, when it is accepted, sends out two events: one to join the guild, one
 * to remove the invitation.
 */
#include "module/guild/guildInvite/GuildInviteItem.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"

namespace jade {

void GuildInviteItem::onInit(const GuildInviteRecord& record) {
    viewData_ = record;
    find<Text>("itemBg/guildName").setText(literal(record.guildName));
    find<Text>("itemBg/inviteName").setText(literal(record.inviteName));
    find<Button>("itemBg/agree").setClick(this, &GuildInviteItem::onAgree);
}

void GuildInviteItem::onAgree() const {
    // The two events carry different keys: the guild's name to accept, the inviter's name to
    // remove the row.
    EventManager::Notify(events::C_GuildInviteAgree, viewData_.guildName);
    EventManager::Notify(events::removeInviteItem, viewData_.inviteName);
}

} // namespace jade
