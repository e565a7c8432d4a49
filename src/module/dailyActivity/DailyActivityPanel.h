#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/dailyActivity/ActivityOrder.h"
#include "wire/Forward.h"

namespace jade {

class DailyActivityItem;
class DailyActivitySenior;
class Grid;

/// The calendar of activities: the daily, limited-time, senior and online ones, with their states from the
/// server, and the chests that the day's activity points open. It works nothing out of a schedule.
class DailyActivityPanel : public Window<DailyActivityPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/dailyActivity/dailyActivity";
    static constexpr int maxPoint = 200; ///< The points that fill the bar.

    /// Takes a list of activities, merging their states into those it knows.
    void setActInfo(const server::activityMgrActInfo& reply);
    /// Takes the chests that have been opened.
    void setTakenList(const std::vector<server::ActiveChest>& takenList);

    /// Goes to the activity: to its NPC, into its map, or to its window.
    void onCell(const std::string& key);
    /// Shows the activity's detail.
    void onDetail(const std::string& key);

    int page = 1; ///< The tab that the next showing draws; a tab's button changes it.
    /// The activity that the player last pressed while the window was open; empty while it is hidden.
    std::string activityId;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void selectPage(int tab);
    void redraw();
    void drawList(ActivityTab tab);
    void drawChests();
    void onChest(int index, Grid& slot);

    std::vector<server::ActivityActInfo> actList_;
    ActivityStates actDictionary_;
    std::vector<server::ActiveChest> takenList_;
    std::int64_t activePoint_ = 0;

    KeptCells<DailyActivityItem> cells_;
    KeptCells<DailyActivitySenior> seniorCells_;
    std::size_t seniorCount_ = 0; ///< 0 until a senior or online tab has been shown.
};

} // namespace jade
