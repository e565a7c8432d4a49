#pragma once

#include "engine/core/Log.h"
#include "wire/Records.h"

namespace jade {

/// The player's team.
class TeamModel {
public:
    static void setTeamManual(int) { notBuiltYet("TeamModel.setTeamManual"); }
    static void useCallItem() { notBuiltYet("TeamModel.useCallItem"); }
    static std::string getTeamId() {
        notBuiltYet("TeamModel.getTeamId");
        return {};
    }
    static std::vector<TeamListEntry> getTeamList() {
        notBuiltYet("TeamModel.getTeamList");
        return {};
    }
};

} // namespace jade
