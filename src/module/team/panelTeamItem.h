#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "wire/Forward.h"

namespace jade {

/// A member's row in the task tracker.
class panelTeamItem : public Cell<panelTeamItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/panelTeamItem";

    /// `isClick` tells that the hero leads; only then does a tap open the leader's menu.
    void updateInfo(const TeamListEntry& record, bool isClick);
};

inline constexpr PoolType<panelTeamItem> TYPE_PANEL_TEAM_ITEM{"TYPE_TEAM_TASK"};

} // namespace jade
