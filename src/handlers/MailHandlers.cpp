// Mail.

#include "Handle.h"

#include "module/mail/MailPanel.h"

namespace jade::Handle {

void mailQuery(const server::mailQuery& message) {
    MailPanel& window = MailPanel::instance();
    window.setMailList(message.list);
    window.show();
}

void mailRead(const server::mailRead& message) {
    MailPanel::instance().setMail(message);
}

// The client has no use for this one.
void mailShine(const server::mailShine&) {}

} // namespace jade::Handle
