#pragma once

#include "component/Window.h"
#include "module/activity/ActivityView.h"
#include "module/activity/ServerActivityTables.h"

namespace jade {

class ActivityItem;

/// The window of the server's activities: a column of tabs, one for each activity of the list in force, and
/// beside it the view of the selected tab. It works in the mode of the server that the player is on, a new
/// one or a merged one, and follows it from login to login.
class NewServerActivityPanel : public Window<NewServerActivityPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/NewServerActivityPanel";

    /// Selects the tab, and shows its view.
    void showViewByActivityId(int id);
    /// While it is shown, lays the tabs out again for the new day.
    static void redrawIfShown();
    /// Whether the player may see the activity of this tab now.
    static bool checkExist(int id);
    /// After a login: when the server's merge state is not the window's mode, changes mode.
    static void followMergeState();

    /// A race's ranking, for the tab of that race on a new server (3 to 6).
    void updateRankById(const std::vector<ServerActRankEntry>& list, int id);
    void updateCzlcView(int hasBuy, const std::vector<int>& hasGet, std::int64_t canBuyCnt);
    void updateEstablish(const std::vector<GuildGoalState>& list, std::int64_t remainSec);

    bool isMerge() const { return isMerge_; }
    /// The tab whose view is shown; 0 while none is.
    int currentTab() const { return oldId_; }
    /// Null while the tab has no view.
    ActivityView* viewOf(int id) const;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void setMode(bool merged);
    bool isVisible(const ActTimeMgrRow& row, std::int64_t day) const;
    std::int64_t tabDay() const;
    void onClose();

    bool isMerge_ = false;
    std::vector<Ref<ActivityItem>> activityItemList_;
    struct BuiltView {
        Ref<Object> script; ///< Gone with the view.
        ActivityView* view = nullptr;
    };
    std::map<int, BuiltView> activityView_;
    int oldId_ = 0;
    static constexpr int tabIndex = 1;
};

} // namespace jade
