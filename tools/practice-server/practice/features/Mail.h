#pragma once

#include "common/RewardItem.h"
#include "practice/Feature.h"

namespace jade::practice {

struct Letter {
    std::string title;
    std::string content;
    RewardList gifts; ///< At most seven.
    std::string senderName = "系统";
};

/// Each role's mailbox. A new role finds two mails in it.
class Mail : public Feature<Mail> {
public:
    Mail();

    /// Also reaches a role that is offline. A full mailbox loses its oldest mail.
    static void post(Role& role, Letter letter);

private:
    std::int64_t posted_ = 0;
};

} // namespace jade::practice
