/*
 * Rebuilds the tracker's list in place: refreshTask sets used_ back to 0, refills the rows from
 * the front through nextRow, lets trim drop those left over, and then fits the backing to the
 * height. Rows for tasks lead to onGotoTask, while those for activities send their message
 * directly. A single highlight, taskEffect_, is shared by all rows and moves to the one that was
 * lit last.
 */
#include "module/task/TaskRows.h"

#include "component/UISprite.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/task/TaskProxy.h"
#include "store/ActivityManager.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr Vec2 highlightPosition{2, 0};
// The list's margins and the space between rows, as the template has them.
constexpr float listMargins = 4;
constexpr float rowGap = 2;
/// Room for the line that says there is nothing to do.
constexpr float emptyListHeight = 48;
constexpr float wholeBodyHeight = 250;

/// One that is on offer is listed only while it costs nothing.
bool isListed(const DailyTaskRecord& record) {
    // With a buynum of 5, a task on offer is listed at a num of 6 but not at 5. A record of an
    // unknown type is never listed.
    const auto type = findDailyType(record.dailyTaskType);
    return type && (record.taskState != TASK_ACCEPTABLE || record.num > type->buynum);
}

void flyToNpcOf(std::string_view activity) {
    const auto row = excel::ActivityMgr.at(activity);
    Msg::sceneFlyToNpc(row->npcMap, row->npcId);
}

} // namespace

// Serves both kinds of record. The click keeps its own copy of the id, so it does not depend on
// the record after the redraw.
template <class Record>
TaskItem& TaskRows::addTask(const Record& record) {
    TaskItem& row = nextRow();
    row.onInit(record);
    row.click = {this, [this, id = record.taskId, row = Ref<TaskItem>(row)] { onGotoTask(id, row); }};
    // The flag is touched only for a complete task: the first one lights its row and sets it, and
    // later ones leave the highlight where it is.
    if (record.taskState == TASK_COMPLETE && !std::exchange(hasLitCompletedRow_, true)) playTaskEffect(row);
    return row;
}

void TaskRows::refreshTask(const std::vector<TaskRecord>& tasks,
                           const std::vector<DailyTaskRecord>& dailyTasks) {
    used_ = 0;
    std::optional<AutoTaskData> autoClick;
    for (const TaskRecord& record : tasks) {
        if (!excel::Task.contains(record.taskId)) continue;
        const TaskItem& row = addTask(record);
        // The first task that qualifies wins, and it takes a copy of the row's own click.
        if (!autoClick && TaskManager::isAutoClickTask(record.taskId)) autoClick = {record.taskId, row.click};
    }
    for (const DailyTaskRecord& record : dailyTasks)
        if (isListed(record)) addTask(record);
    // The activities read the player's level and counts, so they wait until there is player data.
    if (PlayerManager::getPlayerData()) addActivities();
    trim();
    find<Node>("empty").SetActive(used_ == 0);
    fitBacking(node().GetActive());
    TaskProxy::setAutoTaskData(std::move(autoClick));
}

void TaskRows::fitBacking(bool isShown) {
    // Every row below adds a gap, one more than there are spaces between rows, so one is taken off
    // here. Rows of 30 and 40 give 2 + 32 + 42 = 76, which is 4 + 30 + 2 + 40.
    float height = used_ == 0 ? emptyListHeight : listMargins - rowGap;
    for (std::size_t row = 0; row < used_; ++row) height += taskItemList_.at(row).getSize().y + rowGap;
    // While the list is hidden the backing takes its whole height; otherwise that height is the
    // upper limit.
    node().parent()->setSize(Vertical, isShown ? std::min(height, wholeBodyHeight) : wholeBodyHeight);
}

// Adds a row only when all existing ones are in use.
TaskItem& TaskRows::nextRow() {
    if (used_ == taskItemList_.size()) taskItemList_.add(find<Node>("taskContent"));
    return taskItemList_.at(used_++);
}

void TaskRows::addActivities() {
    // Returns the row so that the matching onInit variant can be called on it directly.
    const auto addRow = [this](Callback<> click) -> TaskItem& {
        TaskItem& row = nextRow();
        row.click = std::move(click);
        return row;
    };
    if (const int left = PlayerManager::getSwlcNum(); left > 0)
        addRow([] { flyToNpcOf("swlc"); }).onInitSwlc(left, PlayerManager::getswlcTotalNum());
    if (ActivityManager::getKuangdongNum() > 0) addRow([] { Msg::kuangdongToNpc(); }).onInitKuangdong();
    if (const int left = PlayerManager::getTaskFuBenNum(); left > 0)
        addRow([] { flyToNpcOf("xffb"); }).onInitFuben(left, PlayerManager::getTaskFuBenTotalNum());
    if (PlayerManager::player().level >= Define::activeTaskLevel())
        addRow([] { Msg::activityMgrActInfo(); }).onInitActive();
}

// Removes from the end, since the rows in use are the first used_ ones.
void TaskRows::trim() {
    while (taskItemList_.size() > used_) {
        TaskItem& row = taskItemList_.at(taskItemList_.size() - 1);
        // The highlight goes back to its pool before its row is removed, or it would go with the
        // row. Emptying taskEffect_ makes playTaskEffect take another one next time.
        if (taskEffect_ && taskEffect_->node().isInside(row))
            PoolManager::push(TYPE_UI_SPRITE, *std::exchange(taskEffect_, {}));
        taskItemList_.remove(row);
    }
}

// The highlight is set first, as the click may redraw the list.
void TaskRows::onGotoTask(const std::string& taskId, const Ref<TaskItem>& row) {
    playTaskEffect(*row);
    TaskManager::onTaskClick(taskId);
}

void TaskRows::playTaskEffect(TaskItem& row) {
    if (!taskEffect_) taskEffect_ = PoolManager::take(TYPE_UI_SPRITE);
    row.addChild(*taskEffect_);
    taskEffect_->setPos(highlightPosition);
    taskEffect_->load("UI/Effect/taskEffect2", 1);
}

} // namespace jade
