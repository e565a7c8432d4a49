#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The side panel of the kill-ranking battle, in the tracker's event tab: the stage and its time, the
/// players left, the kills, the score and the revives. Unlike the other trackers it keeps the end of the
/// stage on the server's clock and works out the time left in every frame.
class chenbatianxiaView : public Window<chenbatianxiaView> {
public:
    static constexpr auto uiPath = "UI/Prefab/chenbatianxia/chenbatianxia";

    /// A report of the battle. The score comes last, as the dispatcher hands it on.
    void updateData(std::int64_t secLeft, std::int64_t totalNum, std::int64_t nowNum, std::int64_t killNum,
                    int stage, int reviveNum, int allRevives, std::int64_t scoreNum);
    /// Rewrites the time line; the tracker calls it in every frame while the panel is shown.
    void playTime();
    /// Gives the reward cells back to the pool.
    void removeGrid() { awardList.clear(); }

    int battleStage = 0; ///< 1 while the battle is being prepared.
    std::string timeDesc;
    std::int64_t nowTime = 0; ///< When the stage ends, on the server's clock.
    std::string timeStr;
    /// The revives on the spot that are left, and their whole allowance.
    int ReviveNum = 0, totalReviveNum = 0;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onTip();

    CellList<Grid> awardList{TYPE_GRID};
};

} // namespace jade
