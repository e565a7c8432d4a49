#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player's team.
class TeamModel {
public:
    static void setTeamManual(int) { notBuiltYet("TeamModel.setTeamManual"); }
};

} // namespace jade
