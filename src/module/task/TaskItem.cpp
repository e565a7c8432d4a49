/*
 * Fills a tracker row: the onInit variants get a title and a body from TaskManager and hand them
 * to show. What a tap does is not decided here but by whoever sets `click`.
 */
#include "module/task/TaskItem.h"

#include "component/Widgets.h"

namespace jade {

// The listener reads `click` at the moment of the tap, so a row can be given another action
// without binding the button again.
void TaskItem::Awake() {
    // Calls a copy, as the click may redraw this row.
    find<Button>("gotoBtn").setClick(this, [this] { Callback<>{click}(); });
}

void TaskItem::onInit(const TaskRecord& record) {
    node().setName(record.taskId);
    show(TaskManager::getTaskTitle(record.taskId) + TaskManager::getStateStr(record.taskState),
         TaskManager::getTaskBody(record.taskId, record.commonData));
}

void TaskItem::onInit(const DailyTaskRecord& record) {
    node().setName(record.taskId);
    show(TaskManager::getDailyTaskTitle(record.taskId, record.dailyTaskType) +
             TaskManager::getStateStr(record.taskState),
         TaskManager::getDailyTaskBody(record));
}

void TaskItem::onInitSwlc(int runsLeft, int runsInAll) {
    show(TaskManager::getSwlcTitle(), TaskManager::getSwlcBody(runsLeft, runsInAll));
}

void TaskItem::onInitKuangdong() {
    show(TaskManager::getKuandongTaskTitle(), TaskManager::getKuangdongBody());
}

void TaskItem::onInitFuben(int runsLeft, int runsInAll) {
    show(TaskManager::getFubenTaskTitle(), TaskManager::getFubenTaskgBody(runsLeft, runsInAll));
}

void TaskItem::onInitActive() {
    show(TaskManager::getActTitle(), TaskManager::getActBody());
}

// Takes views because the callers pass temporary strings, which last until this call returns.
void TaskItem::show(std::string_view title, std::string_view body) {
    find<Text>("titleText").setText(title);
    find<Text>("bodyText").setText(body);
}

} // namespace jade
