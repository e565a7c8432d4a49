/*
 * Draws the mailbox from the list and the selection it holds, and turns its buttons into requests
 * to the server. setMailList only stores a list, onShow draws it, and setMail fills the right pane
 * with one mail's text and attachments. The selection is kept as an id, not an index, so it
 * survives a new list as long as that mail is still in it. refreshMail then settles the claim
 * button, the heading and the greying from the selected entry.
 */
#include "module/mail/MailPanel.h"

#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "utils/LocalTime.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

std::string dateOf(std::int64_t time) {
    return LocalTime::of(time).format("%Y-%m-%d");
}

void fillRow(Node& row, const server::MailRecord& mail) {
    row.find<Image>("read").setUrl(mail.hasRead == 1 ? "UI/mail/mail" : "UI/mail/img49_del");
    Image& gift = row.find<Image>("gift");
    gift.SetActive(mail.hasGift == 1);
    gift.setUrl(mail.hasGet == 1 ? "UI/mail/gift" : "UI/mail/img50_del");
    row.find<Text>("detail").setText(mail.title);
    row.find<Text>("date").setText(dateOf(mail.time));
}

} // namespace

void MailPanel::onInit() {
    rows_ = RowList(find<Node>("Root/Scroll/Viewport/Content/Item"));
    pane_ = find<Node>("Root/Right");
    find<Button>("Root/Close").setClick(this, &MailPanel::hide);
    find<Button>("Root/Deleteread").setClick([] { Msg::mailDelAll(); });
    find<Button>("Root/Allreceived").setClick([] { Msg::mailGetAll(); });
    pane_->find<Button>("Delete").setClick(this, &MailPanel::onDelete);
    pane_->find<Button>("Extractattachments").setClick(this, &MailPanel::onExtractattachments);
    EventManager::AddModuleListener(events::gameClearData, {this, &MailPanel::gameClearData});
}

void MailPanel::onShow() {
    // A selected mail that has gone from the list is deselected before the drawing, so that
    // refreshMail empties the pane and the first mail is selected below.
    if (!getMailInfo()) activeMailID_.reset();
    refreshScroll();
    refreshMail();
    if (!activeMailID_ && !mailList_.empty()) onReadMail(mailList_.front().id);
}

void MailPanel::onHide() {
    clearAttachments();
}

// The pointer leads into mailList_, so it must not be kept past setMailList or gameClearData.
const server::MailRecord* MailPanel::getMailInfo() const {
    if (!activeMailID_) return nullptr;
    const auto found = std::ranges::find(mailList_, *activeMailID_, &server::MailRecord::id);
    return found == mailList_.end() ? nullptr : &*found;
}

void MailPanel::refreshScroll() {
    rows_.clear();
    for (const server::MailRecord& mail : mailList_) {
        Node& row = rows_.add();
        fillRow(row, mail);
        row.find<Button>("img47").setClick(this, &MailPanel::onReadMail, mail.id);
    }
    find<Node>("Root/empty").SetActive(mailList_.empty());
    markSelection();
}

void MailPanel::markSelection() {
    // The list can be replaced or cleared while the old rows still stand, so the shorter of the
    // two sets the bound: 5 rows with 3 mails mark rows 0 to 2. With no selection, no id compares
    // equal and each of these marks goes off.
    for (std::size_t index = 0; index < std::min(rows_.size(), mailList_.size()); ++index)
        rows_.at(index).find<Node>("selected").SetActive(mailList_[index].id == activeMailID_);
}

void MailPanel::onReadMail(const std::string& id) {
    activeMailID_ = id;
    markSelection();
    Msg::mailRead(id);
}

void MailPanel::setMail(const server::mailRead& mail) {
    pane_->find<Text>("addresserValue").setText(literal(mail.senderName));
    pane_->find<Text>("timeValue").setText(dateOf(mail.time));
    pane_->find<Text>("themeValue").setText(mail.title);
    pane_->find<Text>("Scroll/Content").setText(unescapeLineBreaks(mail.content));
    pane_->find<ScrollView>("Scroll").scrollToTop();
    // The previous mail's slots lose their grey before the refill. refreshMail then greys the new
    // ones if the list entry says that they were taken.
    markTaken(false);
    attachments_.fill(pane_->find<Node>("giftContent"), mail.grids);
    refreshMail();
}

void MailPanel::refreshMail() {
    if (!activeMailID_) {
        clearAttachments();
        for (const char* text : {"addresserValue", "timeValue", "themeValue", "Scroll/Content"})
            pane_->find<Text>(text).setText("");
    }
    const server::MailRecord* mail = getMailInfo();
    pane_->find<Node>("Extractattachments").SetActive(mail && mail->hasGift == 1 && mail->hasGet == 0);
    markTaken(mail && mail->hasGet == 1);
    // This comes after the clearing above, so the heading vanishes together with the attachments.
    pane_->find<Node>("giftHeading").SetActive(attachments_.size() > 0);
}

void MailPanel::markTaken(bool taken) {
    for (std::size_t slot = 0; slot < attachments_.size(); ++slot)
        attachments_.at(slot).setDisable(taken, true);
}

void MailPanel::clearAttachments() {
    markTaken(false); // The slots go back to a pool that all windows share.
    attachments_.clear();
}

void MailPanel::onDelete() const {
    if (activeMailID_) Msg::mailDel(*activeMailID_);
}

void MailPanel::onExtractattachments() const {
    if (activeMailID_) Msg::mailGet(*activeMailID_);
}

void MailPanel::gameClearData() {
    mailList_.clear();
    activeMailID_.reset();
}

} // namespace jade
