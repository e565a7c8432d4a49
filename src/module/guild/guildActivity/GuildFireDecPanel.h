#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The rules of the guild's bonfire.
class GuildFireDecPanel : public Singleton<GuildFireDecPanel> {
public:
    void show() { notBuiltYet("GuildFireDecPanel.show"); }
};

} // namespace jade
