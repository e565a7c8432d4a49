#pragma once

#include "component/CellList.h"
#include "module/team/panelTeamItem.h"

namespace jade {

/// The tracker's second tab: the members of the hero's team, or the buttons that lead to one.
class TeamRows : public ScriptBehaviour {
public:
    void refresh();

private:
    void Awake() override;

    CellList<panelTeamItem> teamList_{TYPE_PANEL_TEAM_ITEM};
};

} // namespace jade
