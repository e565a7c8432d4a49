/*
 * Keeps the list of features that are still closed, each with the text that explains why.
 * readOpenSystem builds it from the table once the player's data is there, checkNewSystemOpen
 * later takes out what has opened, and gameClearData drops it. Both of the first two judge a row
 * with checkOpen, so they follow the same rules. A missing list differs from an empty one: it
 * means that nothing has been read yet, and lets readOpenSystem run.
 */
#include "module/mainUI/HomeProxy.h"

#include "Global.h"
#include "engine/io/Preferences.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

/// A feature with a day this late is shelved, and is not announced.
constexpr int shelvedDay = 365;

int heroLevel() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    return player ? player->level : 0;
}

std::string gatingKey() {
    return Global::instance().user + "SystemOpen";
}

bool hasCondition(const SystemOpenRow& row) {
    // A row with level and day at most 1 and no task is never put in the closed list.
    return row.openLv > 1 || row.openServerDay > 1 || !row.openTask.empty();
}

bool isTaskPassed(const SystemOpenRow& row) {
    if (row.openTask.empty() || !row.taskState) return true;
    const server::TaskRecord* main = TaskManager::getMainTask();
    if (!main) return true;
    if (main->taskId == row.openTask) return std::ranges::count(*row.taskState, main->taskState) > 0;
    const auto current = TaskManager::getTaskDataByTaskId(main->taskId);
    const auto needed = TaskManager::getTaskDataByTaskId(row.openTask);
    // A task other than the needed one passes only from a later stage: with stage 12 needed, 12
    // fails and 13 passes. If either task has no data, they cannot be compared and the hero
    // passes.
    return !current || !needed || current->stageLev > needed->stageLev;
}

} // namespace

bool HomeProxy::isOpenSysytem(std::string_view id) {
    const ClosedList* closed = getOpenSystem();
    // A lock takes a list, an entry in it and the gating switch turned on; if one is lacking, the
    // feature is open.
    return !closed || !closed->contains(id) || !isCheckSystemOpen();
}

std::string HomeProxy::getLockDec(std::string_view id) {
    const ClosedList* closed = getOpenSystem();
    if (!closed) return {};
    const auto entry = closed->find(id);
    return entry == closed->end() ? std::string() : entry->second.lockDec;
}

RowPtr<SystemOpenRow> HomeProxy::getSystemOpenConfig(std::string_view id) {
    return excel::systemOpen.find(id);
}

HomeProxy::Verdict HomeProxy::checkOpen(const SystemOpenRow& row) {
    // The first condition that fails supplies the text, in the order level, server day, task.
    if (heroLevel() < row.openLv) return {false, row.lockDec};
    if (PlayerManager::serverDay() < row.openServerDay) return {false, row.serverDayLockDec};
    if (!isTaskPassed(row)) return {false, row.taskLockDec};
    return {};
}

bool HomeProxy::isCheckSystemOpen() {
    return !Global::instance().user.empty() && Preferences::getString(gatingKey(), "1") == "1";
}

void HomeProxy::setCheckSystemOpen(bool isOn) {
    Preferences::setString(gatingKey(), isOn ? "1" : "0");
}

std::vector<std::string> HomeProxy::menuSystems() {
    std::vector<std::string> ids;
    for (const auto& [id, row] : excel::systemOpen)
        if (row->menuModule == MenuModule::FunctionMenu) ids.push_back(id);
    return ids;
}

bool HomeProxy::isShownOnHud(std::string_view id) {
    const auto row = getSystemOpenConfig(id);
    if (!row || !isCheckSystemOpen()) return true;
    // Only an Astrict of 1 or more hides a button for its level: at level 29 with 30 needed, a row
    // with 0 still shows. The day applies to either kind, and the task is not looked at.
    return (row->Astrict < 1 || heroLevel() >= row->openLv) &&
           PlayerManager::serverDay() >= row->openServerDay;
}

void HomeProxy::readOpenSystem() {
    if (getOpenSystem() || !PlayerManager::getPlayerData()) return;
    ClosedList& closed = instance().closed_.emplace();
    for (const auto& [id, row] : excel::systemOpen) {
        if (!hasCondition(*row)) continue;
        if (Verdict verdict = checkOpen(*row); !verdict.isOpen)
            closed[id].lockDec = std::move(verdict.lockDec);
    }
}

HomeProxy::ClosedList* HomeProxy::getOpenSystem() {
    std::optional<ClosedList>& closed = instance().closed_;
    return closed ? &*closed : nullptr;
}

HomeProxy::Opening HomeProxy::checkNewSystemOpen() {
    Opening opening;
    ClosedList* closed = getOpenSystem();
    if (!closed) return opening;
    int flyInLevel = 0;
    for (auto next = closed->begin(); next != closed->end();) {
        // The iterator moves on first, because extract below takes this entry out of the map.
        const auto entry = next++;
        const auto row = getSystemOpenConfig(entry->first);
        // An entry whose row cannot be found gets the default verdict, which is open, and leaves
        // the list.
        if (Verdict verdict = row ? checkOpen(*row) : Verdict{}; !verdict.isOpen) {
            entry->second.lockDec = std::move(verdict.lockDec);
            continue;
        }
        // Of several, the most advanced is celebrated.
        if (row && row->isShowOpen && row->openLv >= flyInLevel) {
            // The id is copied before extract moves the entry away. On equal levels the later id
            // wins.
            opening.flyIn = entry->first;
            flyInLevel = row->openLv;
        }
        opening.opened.insert(closed->extract(entry));
    }
    return opening;
}

std::optional<UpcomingSystem> HomeProxy::isExistSystemOpenNotice() {
    const ClosedList* closed = getOpenSystem();
    if (!closed) return {};
    std::optional<UpcomingSystem> byLevel, byDay;
    for (const auto& [id, entry] : *closed) {
        const auto row = getSystemOpenConfig(id);
        if (!row || row->noticeType == OpenNoticeType::None) continue;
        const std::int64_t levels = std::int64_t{row->openLv} - heroLevel();
        const std::int64_t days = row->openServerDay - PlayerManager::serverDay();
        // While levels are lacking, the day is not considered. With a gapLv of 5, a feature for
        // level 30 is announced from level 25 on.
        if (levels > 0) {
            if (levels <= row->gapLv && (!byLevel || levels < byLevel->gap))
                byLevel = UpcomingSystem{id, levels, OpenCountdown::Levels};
        } else if (days > 0 && row->openServerDay < shelvedDay && (!byDay || days < byDay->gap)) {
            byDay = UpcomingSystem{id, days, OpenCountdown::Days};
        }
    }
    return byLevel ? byLevel : byDay;
}

void HomeProxy::gameClearData() {
    instance().closed_.reset();
}

} // namespace jade
