#include "common/CreatureTables.h"
#include "module/task/TaskTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "practice/features/SlayerTasks.h"
#include "practice/features/Travel.h"
#include "practice/world/Population.h"
#include "practice/world/WorldNotices.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

constexpr auto firstOfStory = "task_1_1", firstOfBranch = "task_2_1_01";
/// The step of the story with which the branch opens.
constexpr std::string_view forkOfStory = "task_1_11";

struct Step {
    std::string id;
    std::int64_t progress = 0;

    RowPtr<TaskRow> row() const { return excel::Task.at(id); }
};

struct Journal {
    /// A line that has ended is gone.
    std::map<TaskType, Step> lines{{TTYPE_MAIN, {firstOfStory}}};
};

TaskState stateOf(const TaskRow& task) {
    if (task.orderType != OTYPE_CONVERSATION) return TASK_IN_PROGRESS;
    return task.taskData.type == STATE_RECEIVE ? TASK_ACCEPTABLE : TASK_COMPLETE;
}

void sendList(Role& role) {
    server::taskList list;
    for (const auto& [type, step] : role.state<Journal>().lines)
        list.list.push_back({step.id, stateOf(*step.row()), step.progress});
    role.send(list);
}

int equipLevelOf(const std::string& itemId) {
    const auto item = BagManager::getItemDataById(itemId);
    return item && item->isEquip() ? item->equipLevel : -1;
}

/// The progress of an objective that is read off the role, and not counted as it happens.
std::optional<std::int64_t> standing(Role& role, const TaskRow& task) {
    std::int64_t found = 0;
    switch (task.orderType) {
    case OTYPE_LEVEL: return role.level;
    case OTYPE_NORMALZHUAN: return role.zhuan;
    case OTYPE_EQUIPLV:
        for (const EquipSlot& piece : Equipment::worn(role))
            found += equipLevelOf(piece.id) >= task.taskData.level;
        return found;
    case OTYPE_EQUIPSTRENG:
        for (const EquipSlot& piece : Equipment::worn(role))
            found = std::max<std::int64_t>(found, piece.equipData.strengLv);
        return found;
    default: return std::nullopt;
    }
}

bool isMet(Role& role, Step& step) {
    const auto task = step.row();
    step.progress = standing(role, *task).value_or(step.progress);
    return task->orderType != OTYPE_CONVERSATION && step.progress >= task->taskData.count;
}

/// Moves a line on, past every step that the role has met already.
void advance(Role& role, TaskType type) {
    auto& lines = role.state<Journal>().lines;
    do {
        const std::string next = lines.at(type).row()->nextQuestId;
        if (next.empty()) return void(lines.erase(type));
        lines[type] = {next};
        if (next == forkOfStory) lines[TTYPE_BRANCH] = {firstOfBranch};
    } while (isMet(role, lines[type]));
}

/// Adds to each step as much as `worth(task)` says, moves on from those that are met, and tells the client.
template <class Worth>
void update(Role& role, Worth worth) {
    auto& lines = role.state<Journal>().lines;
    bool hasChanged = false;
    for (const TaskType type : {TTYPE_MAIN, TTYPE_BRANCH}) {
        if (!lines.contains(type)) continue;
        Step& step = lines[type];
        const std::int64_t before = step.progress;
        step.progress += worth(*step.row());
        const bool isDone = isMet(role, step);
        hasChanged |= isDone || step.progress != before;
        if (isDone) advance(role, type);
    }
    if (hasChanged) sendList(role);
}

void review(Role& role) {
    update(role, [](const TaskRow&) { return 0; });
}

/// Pays the step, and moves on. A full bag refuses the reward, and the step stays.
void finish(Role& role, TaskType type) {
    const auto task = role.state<Journal>().lines.at(type).row();
    RewardList rewards = task->rewardsFor(static_cast<Job>(role.job), static_cast<Sex>(role.sex));
    // A new level may send a list, which must not hold this step any more.
    std::erase_if(rewards, [](const RewardItem& each) { return each.itemId == ItemId::exp; });
    Bag::give(role, rewards);
    advance(role, type);
    Bag::give(role, ItemId::exp, task->exp);
    sendList(role);
}

void onReward(Role& role, const request::taskReward& request) {
    for (const auto& [type, step] : role.state<Journal>().lines) {
        if (type != request.taskTypeId || step.row()->orderType != OTYPE_CONVERSATION) continue;
        finish(role, TaskType{type});
        return role.send(server::taskReward{.ret = 1});
    }
    role.send(server::taskReward{.ret = 0});
}

/// Hunts the strongest common monster of the map that is not above the role.
void train(Role& role, int mapId) {
    std::map<int, std::string> byLevel;
    for (const Spawn& spawn : monsterSpawnsOf(mapId))
        if (const auto monster = excel::Monster.at(spawn.id);
            monster->quality == MonsterQuality::Ordinary && monster->level <= role.level)
            byLevel[monster->level] = spawn.id;
    if (!byLevel.empty()) Travel::hunt(role, byLevel.rbegin()->second, mapId);
}

void onGo(Role& role, const request::taskGo& request) {
    if (excel::dailyTask::dailyTask.contains(request.taskId)) return SlayerTasks::go(role);
    const auto& lines = role.state<Journal>().lines;
    const auto task = excel::Task.find(request.taskId);
    // A click may cross the list that ends its step.
    if (!task || !lines.contains(task->taskType) || lines.at(task->taskType).id != request.taskId) return;

    const TaskObjective& goal = task->taskData;
    switch (task->orderType) {
    case OTYPE_FIGHT: return Travel::hunt(role, goal.monsterRefId, task->sceneRefId);
    case OTYPE_CONVERSATION: return Travel::walkToNpc(role, goal.npcRefId, task->sceneRefId);
    case OTYPE_DIG: return Travel::gather(role, goal.collectId, task->sceneRefId);
    case OTYPE_LEVEL: return train(role, task->sceneRefId);
    case OTYPE_EQUIPREC: return Travel::walkToNpc(role, "npc_16");
    case OTYPE_FUBEN: return Travel::walkToNpc(role, "npc_94");
    case OTYPE_NORMALFUBEN: return Travel::walkToNpc(role, "npc_49");
    default: return; // It is done in a window.
    }
}

void onCommand(Role& role, Arguments& line) {
    auto& lines = role.state<Journal>().lines;
    if (line.isEmpty()) {
        require(lines.contains(TTYPE_MAIN), "主线任务已全部完成");
        return finish(role, TTYPE_MAIN);
    }
    const std::string id = line.word();
    require(excel::Task.contains(id), "没有这个任务");
    lines[excel::Task.at(id)->taskType] = {id};
    sendList(role);
}

} // namespace

/// The main story and its branch. A talk ends with the dialog's button, and any other step as soon as it is
/// met.
class Tasks : public Feature<Tasks> {
public:
    Tasks() {
        on<request::taskList>(sendList);
        on<request::taskGo>(onGo);
        on<request::taskReward>(onReward);
        command("task [ID]", onCommand);

        listen<LevelChanged>([](const LevelChanged& change) { review(change.role); });
        listen<WornChanged>([](const WornChanged& change) { review(change.role); });
        listen<Reborn>([](const Reborn& rebirth) { review(rebirth.role); });
        listenForDeeds();
    }

private:
    void listenForDeeds() {
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            update(kill.killer,
                   [&](const TaskRow& task) { return task.taskData.monsterRefId == kill.monsterId; });
        });
        listen<Gathered>([](const Gathered& deed) {
            update(deed.role, [&](const TaskRow& task) { return task.taskData.collectId == deed.collectId; });
        });
        listen<DungeonCleared>([](const DungeonCleared& deed) {
            update(deed.role, [&](const TaskRow& task) { return task.taskData.mapId == deed.mapId; });
        });
        listen<JoinedTeam>([](const JoinedTeam& deed) {
            update(deed.role, [](const TaskRow& task) { return task.orderType == OTYPE_TEAM; });
        });
        listen<Recycled>([](const Recycled& deed) {
            update(deed.role, [&](const TaskRow& task) {
                return task.orderType == OTYPE_EQUIPREC && equipLevelOf(deed.itemId) >= task.taskData.level;
            });
        });
        listen<Donated>([](const Donated& deed) {
            update(deed.role, [&](const TaskRow& task) {
                return task.orderType == OTYPE_EQUIPDON && equipLevelOf(deed.itemId) >= task.taskData.level;
            });
        });
    }
};

PRACTICE_FEATURE(Tasks)

} // namespace jade::practice
