#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of friends and enemies.
class FriendPanel : public Singleton<FriendPanel> {
public:
    void show() { notBuiltYet("FriendPanel.show"); }
};

} // namespace jade
