#pragma once

#include "component/Window.h"

#include <optional>

namespace jade {

struct TaskHintRow;

/// What to do next about a task that no walk can finish: a short list of ways to get on.
class TaskHint : public Window<TaskHint> {
public:
    static constexpr auto uiPath = "UI/Prefab/hintPanel/TaskHint";
    static constexpr auto shownOn = UILayer::tinkShowLayer;

    /// Takes today's number of experience refinings; the fifth takes refining off the list that is shown.
    void exprefineRefineExp(int times) {
        times_ = times;
        redrawIfShown();
    }
    /// Takes whether one of the new server's packs can still be bought.
    void serveractGiftBagLeft(int index, bool canBuy);
    /// Lists the ways again while they are shown, as one of them may have closed.
    static void redrawIfShown();

    /// The `TaskOrderType` of the task whose list is to be shown.
    int taskType = 0;

private:
    void onInit() override;
    void onShow() override;
    void refreshCrossDay();
    void refreshView();
    void removeItem(std::vector<const TaskHintRow*>& hints, int level) const;
    void addEntry(const TaskHintRow& hint);

    Ref<Node> button_;
    std::vector<Ref<Node>> entries_;
    // Neither hides anything until the server has reported it.
    std::optional<int> times_;
    std::optional<bool> giftBagState_;
};

} // namespace jade
