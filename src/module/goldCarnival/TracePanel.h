#pragma once

#include "component/Window.h"

namespace jade {

/// The tracker of the gold carnival, in the tracker's event tab: the boss, the wave and its monsters, the
/// time left of the event and until the next wave.
class TracePanel : public Window<TracePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/goldCarnival/LittleBox";

    void ybjnhInfo(int bossHasDie, std::int64_t monsterCntLeft, std::int64_t eventLeft, int wave,
                   std::int64_t waveSize, int roundCap, std::int64_t secLeftNextRound);
    /// Stops both countdowns, when the hero has left the carnival's maps. Builds nothing.
    static void clearData();

    int bossState = 0; ///< 1 once the boss is killed.
    std::int64_t monsterCnt = 0, monsterCntCap = 0;
    int round = 0, totalGroup = 0;
    std::int64_t secLeft = 0, nextGroupTime = 0;

private:
    void onInit() override;
    void stepEventTime();
    void stepNextWave();
    void stopCountdowns();
    void onQuit();
};

} // namespace jade
