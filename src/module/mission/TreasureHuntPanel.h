#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into the treasure dungeon, with the entries left of the day's two.
class TreasureHuntPanel : public MissionNpcDialog<TreasureHuntPanel> {
public:
    static constexpr int dungeonId = 12;
    static constexpr int entriesADay = 2;

    int counter = 0; ///< The entries left, as the server last said.

private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
