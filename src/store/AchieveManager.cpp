/*
 * Joins the achievement table with the states that the server sends, and answers what to list and
 * where a reward waits. A full list replaces the states and opens the way for later changes, which
 * are merged by id. The tabs are built when first asked for, and both kinds of data last until
 * `cleanUp`.
 */
#include "store/AchieveManager.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "module/achievement/AchievementPanel.h"

namespace jade {

AchieveManager::AchieveManager() {
    Census::track(this, "AchieveManager.states", states_);
}

const std::map<int, AchieveTab>& AchieveManager::getAchieveList() {
    std::map<int, AchieveTab>& tabs = instance().tabs_;
    if (!tabs.empty()) return tabs;
    for (const auto& [id, row] : excel::Achieve) {
        auto [entry, isNew] = tabs.try_emplace(row->tab);
        // The first row met for a tab lends it its `desc` as a name; later rows of that tab only
        // join the list.
        if (isNew) entry->second = {.tab = row->tab, .name = row->desc};
        entry->second.list.emplace(id, row);
    }
    return tabs;
}

void AchieveManager::take(const std::vector<AchieveState>& list) {
    for (const AchieveState& entry : list) {
        if (!excel::Achieve.findOrLog(static_cast<int>(entry.ach_id))) continue;
        // A later entry with the same id replaces the earlier one whole.
        states_.insert_or_assign(entry.ach_id, entry);
    }
}

void AchieveManager::setServerAchieveList(const std::vector<AchieveState>& list) {
    AchieveManager& self = instance();
    // `take` only adds and replaces, so without this an achievement absent from the new list would
    // keep its old state.
    self.states_.clear();
    self.isHeld_ = true;
    self.take(list);
    updateAchievementPanel();
}

void AchieveManager::updateServerAchieveList(const std::vector<AchieveState>& list) {
    AchieveManager& self = instance();
    // Changes before the first full list of a login have nothing to merge into.
    if (self.isHeld_) self.take(list);
    updateAchievementPanel();
}

void AchieveManager::updateAchievementPanel() {
    if (AchievementPanel* window = AchievementPanel::ifShown()) window->updateVeiw();
}

void AchieveManager::setAchieveScore(std::int64_t score) {
    instance().nowScore_ = score;
    if (AchievementPanel* window = AchievementPanel::ifShown()) window->updateScore();
}

std::int64_t AchieveManager::getItemStateById(std::int64_t id) {
    const States& states = instance().states_;
    const auto found = states.find(id);
    return found == states.end() ? 0 : found->second.stat;
}

bool AchieveManager::isShowItemByPremise(std::int64_t id) {
    const auto isDone = [](std::int64_t state) { return state == STATE_FINISH || state == STATE_RECEIVED; };
    // Say 12 has 11 as its premise: it is listed once either of them stands at -1 or -2. Only the
    // direct premise is looked at, not the premise's own.
    if (isDone(getItemStateById(id))) return true;
    const auto row = excel::Achieve.find(static_cast<int>(id));
    // An id that the table lacks counts as listed, as does one without a premise.
    if (!row || row->premise == 0) return true;
    return isDone(getItemStateById(row->premise));
}

bool AchieveManager::isReceiveByTab(int tab) {
    const auto& tabs = getAchieveList();
    const auto found = tabs.find(tab);
    // A tab with no rows in the table has nothing to take.
    if (found == tabs.end()) return false;
    for (const auto& [id, row] : found->second.list)
        if (getItemStateById(id) == STATE_FINISH) return true;
    return false;
}

void AchieveManager::cleanUp() {
    AchieveManager& self = instance();
    // This empties the very map that `getAchieveList` hands out by reference, so its entries must
    // not be held across a logout.
    self.tabs_.clear();
    self.states_.clear();
    self.isHeld_ = false;
    self.nowScore_ = 0;
}

} // namespace jade
