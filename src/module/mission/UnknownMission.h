#pragma once

#include "component/CellList.h"
#include "component/Window.h"

namespace jade {

/// The way into a temple whose floors open by level: the hero picks one of those open to him.
class UnknownMission : public Window<UnknownMission> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossMission/UnknownMission";

    std::string npcId; ///< Set before `show`.
    int floor = 1;     ///< The floor chosen, from 1.

private:
    void onInit() override;
    void onShow() override;
    void choose(int chosen);

    RowList cells_;
};

} // namespace jade
