#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "store/TaskManager.h"
#include "utils/Countdown.h"

#include <variant>

namespace jade {

/// What an NPC has to say: a step of a task, the daily task, or just a word. Once shown it is never hidden
/// again. It slides in from the left, and waits far off the screen while it is away.
class TaskPanel : public Window<TaskPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/MinTasks/Task";
    static constexpr auto shownOn = UILayer::topLayer;

    // Each of these slides the dialog in.

    /// Also starts the countdown, at the end of which the dialog presses its own button, even while away.
    void updatView(const TaskRecord& record);
    void updatView(const DailyTaskRecord& record);
    /// Leaves the remembered record and its countdown as they are.
    void showNpcMsg(std::string_view npcId);

    /// Shows a new roll of the stars.
    void refStar(const DailyTaskRecord& record);
    /// Slides the dialog away.
    void onClosePanel() { onHideEff(); }
    /// Removes it at once, with its record and its countdown. For when the player leaves the world, as the
    /// closing of all windows passes this one over.
    void putAway();

    /// From the start of a slide in to the end of the slide out.
    bool isShow() const { return isShow_; }
    /// Of the record that was shown last.
    std::optional<std::string> getTaskId() const;

private:
    void onInit() override;
    void onHide() override;
    void bindDailyButtons();

    void onShowEff();
    void onHideEff();
    void slideIn(float progress);
    void slideOut(float progress);
    void onSlidOut();
    void park();

    void showSection(std::string_view name);
    void showRewards(const TaskRow& task);
    void showStars(int stars);
    void showDailyReward(Node& section, const DailyTaskRecord& record);
    void showRuns(const DailyTaskRecord& record, const DailyTypeRow& type);

    RowPtr<TaskRow> rememberedTask() const;
    void showCountdown(std::int64_t secondsLeft);
    void onTimeUp();
    void onTaskBut();

    std::variant<std::monostate, TaskRecord, DailyTaskRecord> taskData_;
    Countdown teskTime_; ///< Until the button presses itself.
    bool isShow_ = false;
    Vec2 restPosition_{0};
    std::string buyFormat_;
    CellList<Grid> slots_{TYPE_GRID};
};

} // namespace jade
