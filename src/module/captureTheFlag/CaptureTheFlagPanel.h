#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/Records.h"

namespace jade {

/// The score of the battle for the flag, in the tracker's event tab: the camps' flags, the ranking in the
/// colours of the camps, the hero's own figures, and the time left.
class CaptureTheFlagPanel : public Window<CaptureTheFlagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/CaptureTheFlag/CaptureTheFlag";

    std::int64_t timeStamp = 0; ///< Seconds left.
    std::int64_t teamScore = 0, enemyScore = 0;
    std::vector<server::CampScore> list;
    std::int64_t myRank = 0;
    server::CampScore myData;
    std::int64_t myFlag = 0, myKill = 0, myDie = 0, myAssist = 0;
    int showBack = 1; ///< 0 while the server refuses the way back.

private:
    void onInit() override;
    void onShow() override;
    void tick();
    void drawTime();
    void onBack() const;

    RowList rows_;
};

} // namespace jade
