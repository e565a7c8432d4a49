#pragma once

#include "component/TabBar.h"
#include "component/UIBase.h"
#include "store/TaskManager.h"

namespace jade {

class MazeView;
class MineView;
class TaskRows;
class TeamRows;

enum class TrackerTab { Tasks = 1, Team, Dungeon, Event };

/// The tracker at the left of the main screen. It always offers the tasks and the team. On the map of a
/// dungeon or an event it has one more tab, which holds the side panel of that feature.
class TaskView : public Cell<TaskView> {
public:
    static constexpr auto uiPath = "UI/Prefab/task/Task";

    void onInit();
    void refreshTask(const std::vector<TaskRecord>& tasks, const std::vector<DailyTaskRecord>& dailyTasks);
    /// Turns to that tab.
    void onTaskTabCheck(TrackerTab tab) { tabs_.select(tab); }

    // The layouts. Each entry into a map calls for one.

    void commonMap();
    /// "swlc" and "fuben" have a side panel; any other kind gets a button to leave.
    void fubenView(std::string_view kind = {});
    void huodongView(std::string_view kind);
    void clearData() { commonMap(); }

    /// For a feature that places its side panel itself. The tracker hides it at the next event's layout.
    void addHuodongBodyChild(Node& panel);

    // News for the side panels

    /// Dropped unless the hero has been on that map.
    void refreshFubenUI(const server::swlcInfo& progress);
    void refreshDailyMissionUI(std::int64_t kills, std::int64_t secondsLeft, bool hasGetGift);
    void miZhenQuery(int state, std::string_view pos, std::int64_t time);
    void mizhenBossQuery(int state, std::int64_t time);

    /// Has the server take the hero to the mine's NPC.
    void onGotoKuandong();

private:
    /// Runs in the event layout only.
    void Update() override;

    Node& bodyOf(TrackerTab tab) const;
    Node& toggleOf(TrackerTab tab) const;
    void showTab(TrackerTab tab);
    void openMapTab(TrackerTab tab);

    void onTelescopic();
    void slide(float progress);
    void onSlid();

    TabBar<TrackerTab> tabs_{
        {this, &TaskView::showTab},
        {.path = "taskText", .selected = {0.79f, 0.66f, 0.37f}, .other = {0.51f, 0.41f, 0.27f}}};
    Ref<TaskRows> tasks_;
    Ref<TeamRows> team_;
    Ref<MineView> mine_;
    Ref<MazeView> maze_;

    Vec2 restPosition_{0};
    bool isCollapsed_ = false; ///< Changes at the end of a slide.
};

} // namespace jade
