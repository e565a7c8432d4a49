#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/demonIntrude/LeftItem.h"
#include "wire/Records.h"

namespace jade {

/// The ranking of the demon invasion, in the tracker's event tab: the hero's points and rank, the time left
/// and the leading players. A report fills it without showing it.
class LeftPanel : public Window<LeftPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/demonIntrude/LeftRank";

    void mzrqInfo(std::int64_t score, std::int64_t rank, std::int64_t seconds,
                  const std::vector<server::PlayerScore>& leaders);
    /// Stops the countdown, when the hero has left the invasion's maps. Builds nothing.
    static void clearData();

    std::int64_t myScore = 0, myRank = 0, secLeft = 0;
    std::vector<server::PlayerScore> list;

private:
    void onInit() override;
    void onShow() override;
    void refreshUI();
    void refreshTimes();
    void stopCountdown();
    void onExit();

    CellList<LeftItem> itemList_{TYPE_LEFT_ITEM};
    bool hasReport_ = false;
};

} // namespace jade
