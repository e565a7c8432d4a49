#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The team window.
class TeamPanel : public Singleton<TeamPanel> {
public:
    void show() { notBuiltYet("TeamPanel.show"); }
    enum class Tab { MyTeam = 1, NearbyTeams, NearbyPlayers };
    void openNearby(Tab) { notBuiltYet("TeamPanel.openNearby"); }
};

} // namespace jade
