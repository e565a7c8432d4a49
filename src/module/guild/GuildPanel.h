#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The guild window.
class GuildPanel : public Singleton<GuildPanel> {
public:
    void setTabIndex(int) { notBuiltYet("GuildPanel.setTabIndex"); }
};

} // namespace jade
