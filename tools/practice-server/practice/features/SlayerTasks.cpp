/*
 * Keeps one run of slaying tasks for a role, which goes from acceptable through in progress to
 * complete, and back to acceptable with a newly picked task once the reward is claimed. The first
 * level change that brings the role to the required level sets the run up; the request handlers,
 * the kill listener and the renewal at DayBegan then work on that same state. Handlers that need
 * an unfinished task and a run left go through openRunOf, the others through runOf. Changes to the
 * run end in sendList, which sends the role its present state.
 */
#include "practice/features/SlayerTasks.h"

#include "common/SceneTables.h"
#include "engine/core/Random.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/task/TaskTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Travel.h"
#include "practice/features/Usables.h"
#include "practice/features/Wallet.h"
#include "store/ItemTables.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr Constant<int> rerollPrice{"dailyTaskRef"};

/// Without a task id until the role is of the level.
struct Run : server::DailyTaskRecord {};

RowPtr<DailyTypeRow> rules() {
    return findDailyType(slayerType);
}

// Only for a run that has a task id: onKill and go make sure of that before they call it.
RowPtr<DailyTaskRow> taskOf(const Run& run) {
    return excel::dailyTask::dailyTask.at(run.taskId);
}

int rollStars() {
    return static_cast<int>(Random::instance().between(1, mostTaskStars));
}

/// One of the hardest tasks that are meant for the role, on a map that it may enter.
std::string pickTask(const Role& role) {
    // The role's own group is only a ceiling. If it is 4 but the role may enter none of that
    // group's maps, the pick falls to group 3.
    const int ownGroup = findDailyReward(slayerType, role.level)->group;
    std::map<int, std::vector<std::string>> byGroup;
    for (const auto& [id, task] : excel::dailyTask::dailyTask) {
        const auto map = excel::Scene.at(task->sceneRefId);
        if (task->group <= ownGroup && role.level >= map->lv && role.zhuan >= map->zhuan)
            byGroup[task->group].push_back(id);
    }
    // The map is ordered by group, so its last entry holds the hardest tasks that passed.
    const std::vector<std::string>& ids = byGroup.rbegin()->second;
    return ids.at(static_cast<std::size_t>(Random::instance().between(0, std::ssize(ids) - 1)));
}

void offerNext(Role& role) {
    Run& run = role.state<Run>();
    run.taskId = pickTask(role);
    run.taskState = TASK_ACCEPTABLE;
    run.taskStart = rollStars();
    run.commonData = 0;
}

void renewRuns(Role& role) {
    // Counts the runs still to be bought as well; openRunOf holds those back. The count is set,
    // not added to, so unused runs don't carry over.
    role.state<Run>().num = rules()->num + rules()->buynum;
    role.state<Run>().buyNum = 0;
}

void sendList(Role& role) {
    server::dailyTaskList list;
    if (const Run& run = role.state<Run>(); !run.taskId.empty() && run.num > 0) list.list.push_back(run);
    role.send(list);
}

Run& runOf(Role& role) {
    Run& run = role.state<Run>();
    require(!run.taskId.empty(), "等级不足");
    return run;
}

/// The run, for a request that only makes sense before its end.
Run& openRunOf(Role& role) {
    Run& run = runOf(role);
    require(run.taskState != TASK_COMPLETE, "任务已经完成");
    // With 10 free runs and 5 for sale, num starts at 15 and 15 > 5 holds. After ten claims 5 > 5
    // fails; one purchase makes it 5 > 4, which opens a single run.
    require(run.num > rules()->buynum - run.buyNum, "今日次数已用完");
    return run;
}

void onLevelChanged(const LevelChanged& change) {
    Role& role = change.role;
    // A task id marks the run as set up, so later level changes leave the task and its kills
    // alone.
    if (role.level < rules()->lv || !role.state<Run>().taskId.empty()) return;
    role.state<Run>().dailyTaskType = slayerType;
    renewRuns(role);
    offerNext(role);
    sendList(role);
}

void onKill(const MonsterKilled& kill) {
    Run& run = kill.killer.state<Run>();
    if (run.taskId.empty() || run.taskState != TASK_IN_PROGRESS) return;
    const TaskObjective goal = taskOf(run)->taskData;
    if (kill.monsterId != goal.monsterRefId) return;
    // Once complete, the state check above ignores further kills, so the count stops at the goal.
    if (++run.commonData >= goal.count) run.taskState = TASK_COMPLETE;
    sendList(kill.killer);
}

void onAccept(Role& role) {
    // Accepting again while the hunt is on keeps the kills, as only offerNext clears them.
    openRunOf(role).taskState = TASK_IN_PROGRESS;
    sendList(role);
    role.send(server::dailyTaskAccept{});
    SlayerTasks::go(role);
}

void onReroll(Role& role) {
    Run& run = openRunOf(role);
    require(run.taskStart < mostTaskStars, "已是最高星级");
    Wallet::pay(role, Currency::BindMoney, rerollPrice());
    // The new roll may be lower than the old one; the task and its kills stay.
    run.taskStart = rollStars();
    sendList(role);
    role.send(server::dailyTaskRefStart{});
}

void onBuy(Role& role) {
    Run& run = runOf(role);
    require(run.buyNum < rules()->buynum, "今日购买次数已用完");
    Wallet::pay(role, Currency::Gold, rules()->gold);
    // num stays as it is: a purchase lowers the threshold in openRunOf instead.
    ++run.buyNum;
    sendList(role);
    role.send(server::dailyTaskBuyNum{});
}

/// For the axes, from the NPC's dialog or from the bag.
void onFinishAtOnce(Role& role) {
    Run& run = openRunOf(role);
    const auto& price = rules()->upFinish;
    const auto item = excel::Item.find(price.itemId);
    Wallet::charge(role, {{price.itemId, price.cnt,
                           fmt::format("需要{}{}个", item ? item->name : price.itemId, price.cnt)}});
    // Works on a task not yet accepted too. The reward still has to be claimed.
    run.taskState = TASK_COMPLETE;
    sendList(role);
    role.send(server::dailyTaskUpFinish{});
}

void onClaim(Role& role, const request::dailyTaskReward& request) {
    Run& run = runOf(role);
    require(run.taskState == TASK_COMPLETE, "任务尚未完成");
    const auto multiple = excel::dailyTask::rewardRate.find(request.rewardType);
    // A reward type without a row costs nothing and pays the single reward.
    if (multiple) Wallet::pay(role, Currency::BindMoney, multiple->bindMoney);

    const auto reward = findDailyReward(slayerType, role.level);
    const int rate = multiple ? multiple->rate : 1;
    Bag::give(role, {{.itemId = std::string(ItemId::exp), .cnt = reward->expFor(run.taskStart) * rate},
                     {.itemId = "item_exploit", .cnt = reward->featsFor(run.taskStart)}});
    // The stars must be read before offerNext rolls new ones. A task completed before DayBegan and
    // claimed after it uses up one of the new day's runs.
    --run.num;
    offerNext(role);
    sendList(role);
    role.send(server::dailyTaskReward{});
}

} // namespace

SlayerTasks::SlayerTasks() {
    on<request::dailyTaskList>(sendList);
    on<request::dailyTaskAccept>(onAccept);
    on<request::dailyTaskRefStart>(onReroll);
    on<request::dailyTaskBuyNum>(onBuy);
    on<request::dailyTaskUpFinish>(onFinishAtOnce);
    Usables::define(
        "chumo", [](Role& role, const Usables::Use&) { onFinishAtOnce(role); }, true);
    on<request::dailyTaskReward>(onClaim);
    listen<LevelChanged>(onLevelChanged);
    listen<MonsterKilled>(onKill);
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) {
            // Roles still below the level have no run to renew. For the others the task, its state
            // and its kills outlast the day.
            if (role->state<Run>().taskId.empty()) continue;
            renewRuns(*role);
            sendList(*role);
        }
    });
}

void SlayerTasks::go(Role& role) {
    const Run& run = runOf(role);
    if (run.taskState == TASK_IN_PROGRESS)
        return Travel::hunt(role, taskOf(run)->taskData.monsterRefId, taskOf(run)->sceneRefId);
    const auto activity = excel::ActivityMgr.at("cmrw");
    Travel::walkToNpc(role, activity->npcId, activity->npcMap);
}

PRACTICE_FEATURE(SlayerTasks)

} // namespace jade::practice
