#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"
#include "manager/PoolManager.h"
#include "wire/Records.h"

namespace jade {

/// A member's row in the tracker.
class panelTeamItem : public Cell<panelTeamItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    void updateInfo(const TeamListEntry&, bool /*isClick*/) { notBuiltYet("panelTeamItem.updateInfo"); }
};

inline constexpr PoolType<panelTeamItem> TYPE_PANEL_TEAM_ITEM{"TYPE_TEAM_TASK"};

} // namespace jade
