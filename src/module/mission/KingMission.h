#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into the hall of the mighty, for a hero of level 70 or more. The server checks the token and the
/// money that the hall asks for.
class KingMission : public MissionNpcDialog<KingMission> {
public:
    static constexpr int leastLevel = 70;

    std::string npcId; ///< Set before `show`.
    int floor = 1;     ///< Always the first: the hall's rows are one floor each.

private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
