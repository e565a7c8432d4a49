/*
 * Indexes the guide table by window, feature, level and task, and answers which guide fits a
 * happening. The indexes are built on first use and hold state as well: `rejectGuide` and
 * `isStartTaskGuide` take task guides out for good, until `clearGameData` builds everything anew.
 * The guiding flag is kept here too, set by the facade and read by the controller.
 */
#include "module/userGuide/UserGuideProxy.h"

#include "Global.h"
#include "engine/io/Preferences.h"
#include "module/userGuide/displayAction/DisplayActions.h"
#include "store/TaskManager.h"
#include "utils/DefineTables.h"

#include <algorithm>

namespace jade {
namespace {

/// No task is ever in this state: a guide that awaits it waits for the story to pass its task.
constexpr int taskPassed = 3;

/// The tracker and the task dialog are both "Task(Clone)".
constexpr std::string_view IgnoreUI[] = {
    "",
    "BackpackPanel3(Clone)",
    "ChatMsgCacheRead",
    "ExpEffectView(Clone)",
    "FlyTo",
    "NoticeSystemPanel(Clone)",
    "PushPanel(Clone)",
    "ReceivePanel(Clone)",
    "SpeedyEquipPanel(Clone)",
    "SpeedyMovePanel(Clone)",
    "SystemOpenNoticePanel(Clone)",
    "Task(Clone)",
    "Tip(Clone)",
    "dailyActivityMini(Clone)",
    "miniChatPanel(Clone)",
    "scene.obj.UISprite",
};

std::optional<int> lookUp(const auto& index, const auto& key) {
    const auto found = index.find(key);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

int stageOf(const TaskRecord& task) {
    return excel::Task.at(task.taskId)->stageLev;
}

} // namespace

void UserGuideProxy::readGuideConfig() {
    // Indexes that exist are kept, since building them again would bring back the task guides
    // already taken out.
    if (instance().indexes_) return;
    Indexes& made = instance().indexes_.emplace(Indexes{});
    for (const auto& [id, row] : excel::userGuide::userGuide) {
        // `emplace` keeps the first entry of a key. If two rows name the same window, the one that
        // the table yields first wins; the same holds for features and levels.
        if (!row->openSystem.empty()) made.byWindow.emplace(row->openSystem, id);
        if (!row->newSystemId.empty()) made.byFeature.emplace(row->newSystemId, id);
        if (row->playerLv != 0) made.byLevel.emplace(row->playerLv, id);
        if (row->taskId.empty()) continue;
        // Only the first of a row's task states counts, and a row without any awaits `taskPassed`.
        // A row whose task is unknown gets no task guide.
        if (const auto task = excel::Task.findOrLog(row->taskId))
            made.taskGuides.push_back({id, row->taskId, task->stageLev,
                                       row->taskState.empty() ? taskPassed : row->taskState.front()});
    }
    // `isStartTaskGuide` relies on this order to end up with the latest of the guides overtaken.
    // The stable sort keeps the table's order within a stage.
    std::ranges::stable_sort(made.taskGuides, {}, &TaskGuide::stage);
}

void UserGuideProxy::clearGameData() {
    instance().indexes_.reset();
    setGuideing(false);
    readGuideConfig();
}

UserGuideProxy::Indexes& UserGuideProxy::indexes() {
    readGuideConfig();
    return *instance().indexes_;
}

std::optional<int> UserGuideProxy::getOpenSystemGuide(std::string_view templatePath) {
    return lookUp(indexes().byWindow, templatePath);
}

std::optional<int> UserGuideProxy::getNewOpenSystemGuide(std::string_view featureKey) {
    return lookUp(indexes().byFeature, featureKey);
}

std::optional<int> UserGuideProxy::getLvGuide(int level) {
    return lookUp(indexes().byLevel, level);
}

void UserGuideProxy::rejectGuide() {
    Indexes& state = indexes();
    if (state.isPruned) return;
    const TaskRecord* main = TaskManager::getMainTask();
    if (!main) return state.taskGuides.clear();

    // With the main task at stage 5, a guide of stage 4 goes, and so does one of stage 5 that
    // awaits state 1. One of stage 5 that awaits 3 stays, because it falls due only when the main
    // task moves on to a later stage.
    std::erase_if(state.taskGuides, [stage = stageOf(*main)](const TaskGuide& guide) {
        return guide.stage < stage || (guide.stage == stage && guide.awaitedState < taskPassed);
    });
    state.isPruned = true;
}

std::optional<int> UserGuideProxy::isStartTaskGuide() {
    const TaskRecord* main = TaskManager::getMainTask();
    if (!main) return std::nullopt;

    const int stage = stageOf(*main);
    std::vector<TaskGuide>& guides = indexes().taskGuides;
    std::optional<int> due;
    for (auto guide = guides.begin(); guide != guides.end();) {
        const bool isOfMainTask = guide->taskId == main->taskId;
        // Suppose the main task is at stage 6 in state 1, and guides wait at stages 3 and 4 and
        // for this very task and state. The first two are taken out, each replacing `due`, and the
        // third is then returned. Without the third, the guide of stage 4 would be the answer.
        if (isOfMainTask ? guide->awaitedState == main->taskState : guide->stage < stage) {
            due = guide->guideId;
            guide = guides.erase(guide);
            // Stopping here leaves any later guide of the same task in the list for another call.
            if (isOfMainTask) break;
        } else {
            ++guide;
        }
    }
    return due;
}

DisplayActionBase* UserGuideProxy::creatAction(GuideDisplayType::Kind type) {
    using enum GuideDisplayType::Kind;
    switch (type) {
    case Click: return &DisplayActionClick::create();
    case Player: return &DisplayActionPlayer::create();
    case Arrow: return &PoolManager::take(TYPE_GUIDE_ACTION_ARROW);
    case ClickEffect: return &DisplayActionClickEffect::create();
    default: return nullptr;
    }
}

bool UserGuideProxy::isExistIgnore(std::string_view nodeName) {
    return std::ranges::count(IgnoreUI, nodeName) > 0;
}

bool UserGuideProxy::isAutoClickGuide() {
    // The user's name is part of the key, so accounts on one device keep separate switches. Where
    // nothing is stored, the click is on.
    return Preferences::getString(Global::instance().user + "AutoGuide", "1") == "1";
}

double UserGuideProxy::getTimeOutTime() {
    return Define::guideTimeOut();
}

} // namespace jade
