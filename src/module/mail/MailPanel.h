#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The mailbox. The server owns it and every rule about it: the window sends requests, and changes only when
/// a list or a mail arrives.
class MailPanel : public Window<MailPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/mail/mail";

    /// With none selected, the next showing selects the first mail.
    void setActiveMailID(std::optional<std::string> id) { activeMailID_ = std::move(id); }
    /// It is drawn at the next showing.
    void setMailList(std::vector<server::MailRecord> list) { mailList_ = std::move(list); }
    void setMail(const server::mailRead& mail);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    /// The selected mail's entry in the list, or null.
    const server::MailRecord* getMailInfo() const;
    void refreshScroll();
    void refreshMail();
    void markSelection();
    /// Greys the attachments once they are taken, so that the player sees that they have gone to the bag.
    void markTaken(bool taken);
    void clearAttachments();
    void onReadMail(const std::string& id);
    void onDelete() const;
    void onExtractattachments() const;
    void gameClearData();

    std::vector<server::MailRecord> mailList_;
    std::optional<std::string> activeMailID_;
    RowList rows_;
    CellList<Grid> attachments_{TYPE_GRID};
    Ref<Node> pane_;
};

} // namespace jade
