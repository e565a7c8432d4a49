#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The mail window.
class MailPanel {
public:
    static void setActiveMailID(std::int64_t) { notBuiltYet("MailPanel.setActiveMailID"); }
};

} // namespace jade
