#pragma once

#include "component/CellList.h"
#include "component/Window.h"

namespace jade {

/// The way into the rebirth floors. Every floor is listed, but the hero may enter only the one of his
/// rebirths.
class ReincarnationMission : public Window<ReincarnationMission> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossMission/ReincarnationMission";

    /// The floor that a hero of this many rebirths and this level enters, from 1 to 8.
    static int gradeFloor(std::int64_t zhuan, int level);

    std::string npcId; ///< Set before `show`.
    int floor = 1;     ///< Always the floor of the hero's rebirths.

private:
    void onInit() override;
    void onShow() override;

    RowList cells_;
};

} // namespace jade
