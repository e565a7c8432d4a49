#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window in which a server is chosen.
class ServerListPanel : public Singleton<ServerListPanel> {
public:
    /// Whether the gate opens after the next accepted registration.
    void setPlayerDoor(bool) { notBuiltYet("ServerListPanel.setPlayerDoor"); }
};

} // namespace jade
