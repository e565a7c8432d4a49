/*
 * Shows the guild invitations held by GuildInviteProxy as rows and asks for them anew at each
 * showing. The updateGuildInvite event then empties the list and has the rows built through
 * addRow. inviteItems_ finds a row by inviteName, so a removal event can take out a single row,
 * and inviteTotal_ counts down to the hiding of the panel.
 */
#include "module/guild/guildInvite/GuildInvitePanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/mainUI/MainUI.h"

namespace jade {
namespace {

constexpr int firstBatch = 3;

} // namespace

void GuildInvitePanel::onInit() {
    find<Button>("allRepulse").setClick(this, &GuildInvitePanel::onAllRepulse);
    find<Button>("close").setClick(this, &GuildInvitePanel::hide);
}

void GuildInvitePanel::onShow() {
    // Both listeners are in place before the query goes out, so an answer cannot arrive unheard.
    listenWhileShown(events::updateGuildInvite, {this, &GuildInvitePanel::updateGuildInvite});
    listenWhileShown(events::removeInviteItem, {this, &GuildInvitePanel::removeInviteItem});
    MainUI::instance().mainShowNoticeIcon("guildInvite", false);
    EventManager::Notify(events::C_GuildInviteListQuery);
}

void GuildInvitePanel::onHide() {
    clearRows();
}

void GuildInvitePanel::clearRows() {
    rows_.clear();
    inviteItems_.clear();
    inviteTotal_ = 0;
}

/// A second list replaces the rows of the first.
void GuildInvitePanel::updateGuildInvite() {
    if (!GuildInviteProxy::isExistInviteData()) return;
    clearRows();
    rows_.fill(find<Node>("itemList/Viewport/Content"),
               static_cast<std::int64_t>(GuildInviteProxy::getInviteDataLen()), firstBatch,
               {this, &GuildInvitePanel::addRow});
}

void GuildInvitePanel::addRow(GuildInviteItem& row, int number, bool) {
    const GuildInviteRecord* record = GuildInviteProxy::getInviteDataByIndex(std::size_t(number));
    if (!record) return;
    row.onInit(*record);
    inviteItems_.insert_or_assign(record->inviteName, Ref<GuildInviteItem>(row));
    ++inviteTotal_;
}

void GuildInvitePanel::removeInviteItem(const std::string& inviteName) {
    const auto found = inviteItems_.find(inviteName);
    // A name without a row, such as one already removed, leaves the count alone. With two rows,
    // the first removal takes inviteTotal_ from 2 to 1 and the second to 0, which hides the panel.
    if (found == inviteItems_.end()) return;
    if (found->second) rows_.remove(*found->second);
    inviteItems_.erase(found);
    if (--inviteTotal_ <= 0) hide();
}

void GuildInvitePanel::onAllRepulse() {
    hide();
    GuildMsg::C_GuildInviteAllRepulse();
}

} // namespace jade
