#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The way into the daily dungeons: which one, how often it may still be entered, what it costs and gives,
/// and the buttons to enter or to sweep it. The server checks every cost and count.
class DailyMission : public Window<DailyMission> {
public:
    static constexpr auto uiPath = "UI/Prefab/DailyMission/DailyMission";

    /// The dungeon that is chosen, from 1.
    int dungeonId = 1;
    /// Entries left, by dungeon: the first is dungeon 1's.
    std::vector<int> enterCntLeft;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void select(int id);
    void redraw();

    RowList cells_;
    std::vector<int> listed_; ///< The dungeons of the cells, in their order.
    CellList<Grid> rewards_{TYPE_GRID};
};

} // namespace jade
