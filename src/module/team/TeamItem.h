#pragma once

#include "component/UIBase.h"
#include "module/friend/PlayerMenu.h"
#include "wire/Forward.h"

#include <optional>

namespace jade {

/// One place in the team window's strip. A tap on the member's head opens the player menu.
class TeamItem : public Cell<TeamItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/TeamItem";

    /// Null empties the cell. `isLeader` is about the hero, not about this member.
    void updateShow(const TeamListEntry* data, bool isLeader);
    void setSelected(bool isSelected);

private:
    void Awake() override;
    void showState(int state);
    void onHead();

    std::optional<MenuUserData> member_;
    bool heroLeads_ = false;
};

} // namespace jade
