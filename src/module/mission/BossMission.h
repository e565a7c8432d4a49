#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into a floor of the bosses' home. A floor asks for the VIP level of its number, or for gold from a
/// lower level; the server decides.
class BossMission : public MissionNpcDialog<BossMission> {
public:
    std::string npcId; ///< Set before `show`.
    int floor = 1;     ///< The floor of the NPC's row, from 1.

private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
