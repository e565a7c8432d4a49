/*
 * Lists the applicants to the guild and sends the answers given to them. A button on a row raises
 * two events, one with the answer and one that makes the panel drop the row, so the list shrinks
 * without waiting for the server. The applicants stored in GuildProxy are drawn when they are
 * current; otherwise they are cleared and asked for, and updateAgreeApplyList draws them later.
 * Answering marks the stored list as out of date for the next opening.
 */
#include "module/guild/guildMember/GuildAgreeEnterPanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/friend/PlayerLook.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"

namespace jade {
namespace {

constexpr int firstBatch = 4;

} // namespace

void GuildAgreeItem::onInit(const GuildApplicantRecord& record) {
    viewData_ = record;
    find<Text>("txtName").setText(literal(record.name));
    find<Text>("txtLv").setText(record.lv);
    find<Text>("txtJob").setText(PlayerLook::jobName(record.job));
    find<Button>("agreeBtn").setClick(this, &GuildAgreeItem::onAgree);
    find<Button>("denyBtn").setClick(this, &GuildAgreeItem::onDeny);
}

void GuildAgreeItem::onAgree() const {
    EventManager::Notify(events::C_GuildAgreeEnter, viewData_.name);
    // The answer goes out by name, while the row is found by id, the key of applyItems_.
    EventManager::Notify(events::removeAgreeApplyItem, viewData_.id);
}

void GuildAgreeItem::onDeny() const {
    EventManager::Notify(events::C_GuildRepulseEnter, viewData_.name);
    EventManager::Notify(events::removeAgreeApplyItem, viewData_.id);
}

void GuildAgreeEnterPanel::onInit() {
    find<Button>("AllAgree").setClick(this, &GuildAgreeEnterPanel::onAllAgree);
    find<Button>("AllRepulse").setClick(this, &GuildAgreeEnterPanel::onAllRepulse);
    find<Button>("Close").setClick(this, &GuildAgreeEnterPanel::close);
    EventManager::AddModuleListener(events::updateAgreeApplyList,
                                    {this, &GuildAgreeEnterPanel::updateAgreeApplyList});
    EventManager::AddModuleListener(events::removeAgreeApplyItem,
                                    {this, &GuildAgreeEnterPanel::removeAgreeApplyItem});
    // The listeners above must come first, since the applicants asked for below are drawn on
    // updateAgreeApplyList. With the flag unset, the stored ones are drawn and nothing is sent.
    if (!GuildProxy::getIsReqApplyList()) return updateAgreeApplyList();
    GuildProxy::clearApplyListData();
    EventManager::Notify(events::C_GuildApplyListQuery);
}

void GuildAgreeEnterPanel::clearData() {
    rows_.clear();
    applyItems_.clear();
    EventManager::RemoveModuleListener(events::updateAgreeApplyList,
                                       {this, &GuildAgreeEnterPanel::updateAgreeApplyList});
    EventManager::RemoveModuleListener(events::removeAgreeApplyItem,
                                       {this, &GuildAgreeEnterPanel::removeAgreeApplyItem});
}

/// A second list replaces the rows of the first.
void GuildAgreeEnterPanel::updateAgreeApplyList() {
    rows_.clear();
    applyItems_.clear();
    applyTotal_ = 0;
    rows_.fill(find<Node>("itemList/Viewport/Content"),
               static_cast<std::int64_t>(GuildProxy::getWaitAgreeApplyDataLen()), firstBatch,
               {this, &GuildAgreeEnterPanel::addRow});
}

void GuildAgreeEnterPanel::addRow(GuildAgreeItem& row, int number, bool) {
    const GuildApplicantRecord* record = GuildProxy::getWaitAgreeApplyDataByIndex(std::size_t(number));
    if (!record) return;
    row.onInit(*record);
    applyItems_.insert_or_assign(record->id, Ref<GuildAgreeItem>(row));
    ++applyTotal_;
}

void GuildAgreeEnterPanel::removeAgreeApplyItem(const std::string& id) {
    const auto found = applyItems_.find(id);
    if (found == applyItems_.end()) return;
    if (found->second) rows_.remove(*found->second);
    applyItems_.erase(found);
    --applyTotal_;
    // Nothing here takes the applicant out of the stored list, so the next opening has to ask
    // again.
    GuildProxy::setIsReqApplyList(true);
    if (applyTotal_ <= 0) close();
}

void GuildAgreeEnterPanel::onAllAgree() {
    GuildMsg::C_GuildAgreeAll();
    close();
    GuildProxy::setIsReqApplyList(true);
}

/// Refuses those whose rows have been made so far.
void GuildAgreeEnterPanel::onAllRepulse() {
    for (GuildAgreeItem* row : rows_.rows()) row->onDeny();
    close();
    GuildProxy::setIsReqApplyList(true);
}

void GuildAgreeEnterPanel::close() const {
    // The panel does not destroy itself: GuildMemberPanel hears this event, calls clearData and
    // destroys the node.
    EventManager::Notify(events::closeAgreeEnterPanel);
}

} // namespace jade
