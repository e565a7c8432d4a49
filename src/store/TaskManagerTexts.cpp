// The titles and the objectives that the tracker shows.

#include "store/TaskManager.h"

#include "common/CreatureTables.h"
#include "common/SceneTables.h"
#include "module/dailyActivity/ActivityTables.h"
#include "utils/Text.h"

#include <fmt/format.h>

namespace jade {
namespace {

// Takes text and numbers alike, so a goal's count can be passed as it is.
std::string green(const auto& value) {
    return colored(value, "#00ff00");
}

std::string title(std::string_view kind, std::string_view name) {
    return colored(fmt::format("[{}]{}", kind, name), "#ff7e18");
}

// Gives "(3/10)" for 3 of 10. Nothing is capped, so 12 of 10 reads "(12/10)".
std::string progress(std::int64_t done, std::int64_t total) {
    return green(fmt::format("({}/{})", done, total));
}

// A key without a row is logged and gives an empty name; the sentence around it is still shown.
std::string nameIn(const auto& table, const auto& key) {
    const auto row = table.findOrLog(key);
    return row ? green(row->name) : "";
}

std::string visitNpcOf(std::string_view activity) {
    return "去找" + nameIn(excel::Npc, excel::ActivityMgr.at(activity)->npcId);
}

// Fills the blanks of the row's text in the order of the arguments, so the text and the case for
// its type have to agree. A fight at 3 of 10 passes the monster's name and then "(3/10)".
std::string objective(std::string_view format, TaskOrderType type, const TaskObjective& goal,
                      std::int64_t count) {
    const std::string done = progress(count, goal.count);
    switch (type) {
    case OTYPE_FIGHT: return fillFormat(format, nameIn(excel::Monster, goal.monsterRefId), done);
    case OTYPE_CONVERSATION: return fillFormat(format, nameIn(excel::Npc, goal.npcRefId));
    case OTYPE_DIG: return fillFormat(format, nameIn(excel::Collect, goal.collectId), done);
    case OTYPE_FUBEN:
    case OTYPE_NORMALFUBEN: return fillFormat(format, nameIn(excel::Scene, goal.mapId), done);
    // These two show the goal alone, in red and without progress.
    case OTYPE_LEVEL:
    case OTYPE_NORMALZHUAN: return fillFormat(format, colored(goal.count, "#ff0000"));
    case OTYPE_EQUIPSTRENG: return fillFormat(format, green(goal.count));
    case OTYPE_TEAM: return fillFormat(format, green(goal.count), done);
    // The equipment goals take three values: how many pieces, of which level, and the progress.
    case OTYPE_EQUIPLV:
    case OTYPE_EQUIPREC:
    case OTYPE_EQUIPDON: return fillFormat(format, green(goal.count), green(goal.level), done);
    }
    // A type without a case gives an empty objective.
    return {};
}

} // namespace

// A task in progress gets no word, and neither does an unknown state.
std::string TaskManager::getStateStr(int taskState) {
    if (taskState == TASK_COMPLETE) return green("(完成)");
    if (taskState == TASK_ACCEPTABLE) return green("(可接)");
    return {};
}

std::string TaskManager::getTaskTitle(std::string_view taskId) {
    const auto row = getTaskDataByTaskId(taskId);
    // Whatever is not a main task is labelled as a side task.
    return row ? title(row->taskType == TTYPE_MAIN ? "主线" : "支线", row->name) : "";
}

std::string TaskManager::getTaskBody(std::string_view taskId, std::int64_t count) {
    const auto row = getTaskDataByTaskId(taskId);
    return row ? objective(row->target, row->orderType, row->taskData, count) : "";
}

std::string TaskManager::getDailyTaskTitle(std::string_view taskId, std::string_view type) {
    const auto row = getDailyTaskDataByTaskId(taskId);
    return row ? title(type == slayerType ? "经验" : "日常", row->name) : "";
}

// While the task runs, this shows its objective, and only for fights. Before and after, it sends
// the player to the NPC, and only for tasks of the slayer type; the rest stay empty.
std::string TaskManager::getDailyTaskBody(const DailyTaskRecord& record) {
    if (record.taskState == TASK_IN_PROGRESS) {
        const auto row = getDailyTaskDataByTaskId(record.taskId);
        if (!row || row->orderType != OTYPE_FIGHT) return {};
        return objective(row->target, row->orderType, row->taskData, record.commonData);
    }

    const auto type = findDailyType(record.dailyTaskType);
    if (!type || type->xmlName != slayerType) return {};
    if (record.taskState == TASK_COMPLETE) return visitNpcOf("cmrw");
    if (record.taskState != TASK_ACCEPTABLE) return {};
    // With num 10, buynum 5 and a record at 12, this gives 10 + 5 - 12 = 3, shown as "(3/10)". The
    // total leaves buynum out, so the first number can pass it: a record at 2 gives "(13/10)". The
    // cast makes the sum 64 bits wide from its first step.
    return visitNpcOf("cmrw") + progress(std::int64_t{type->num} + type->buynum - record.num, type->num);
}

std::string TaskManager::getKuandongTaskTitle() {
    return title("日常", "挖矿");
}

std::string TaskManager::getKuangdongBody() {
    return visitNpcOf("zskd");
}

std::string TaskManager::getFubenTaskTitle() {
    return title("日常", "日常副本");
}

std::string TaskManager::getFubenTaskgBody(int runsLeft, int runsInAll) {
    // The caller gives the runs that are left, while the text counts those done: 1 left of 3 reads
    // "(2/3)".
    return visitNpcOf("xffb") + progress(runsInAll - runsLeft, runsInAll);
}

std::string TaskManager::getSwlcTitle() {
    return title("日常", "守卫龙城");
}

std::string TaskManager::getSwlcBody(int runsLeft, int runsInAll) {
    return visitNpcOf("swlc") + progress(runsInAll - runsLeft, runsInAll);
}

std::string TaskManager::getActTitle() {
    return title("活动", "日常活动");
}

// Points to a tap instead of an NPC, so it needs no table.
std::string TaskManager::getActBody() {
    return "点击" + green("参与活动");
}

} // namespace jade
