/*
 * Keeps the list of summoned bosses while its tab is shown. recovery marks the tab as shown,
 * clears the cached list and queries the server; the update event then starts a timer of one
 * second and builds the rows in batches, and each tick is passed on to the rows. hide undoes all
 * of this, and both onInit and clearData go through it.
 */
#include "module/battleBoos/BattleBossElitePanel.h"

#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "utils/Timer.h"

namespace jade {
namespace {
constexpr auto content = "list/Viewport/Content";
/// Rows made at once; the rest follow one every second frame.
constexpr int firstBatch = 5;
} // namespace

void BattleBossElitePanel::onInit() {
    EventManager::AddModuleListener(events::updateEliteBoss, {this, &BattleBossElitePanel::updateEliteBoss});
    BattleBoosProxy::addModelView(*this);
    hide();
}

void BattleBossElitePanel::recovery(std::optional<BoosShowType>) {
    isShown_ = true;
    BattleBoosProxy::clearEliteBossData();
    BattleBoosMsg::C_BossEliteQuery();
}

void BattleBossElitePanel::hide() {
    isShown_ = false;
    // Creation stops before the rows are cleared, so that no row is added to the emptied list in a
    // later frame.
    creator_.stopCreate();
    rows_.clear();
    Timer::remove({this, &BattleBossElitePanel::tick});
}

void BattleBossElitePanel::clearData() {
    hide();
    EventManager::RemoveModuleListener(events::updateEliteBoss,
                                       {this, &BattleBossElitePanel::updateEliteBoss});
}

/// A second list replaces the first rather than adding to it.
void BattleBossElitePanel::updateEliteBoss() {
    // The listener outlives the visit to the tab, so a late reply must start neither the timer nor
    // the rows.
    if (!isShown_) return;
    Timer::add({this, &BattleBossElitePanel::tick}, 1);
    creator_.stopCreate();
    rows_.clear();
    const std::size_t count = BattleBoosProxy::getEliteBossDataLen();
    if (count == 0) return;
    const auto make = [this, list = Ref<Node>(find<Node>(content))]() -> BattleBossEliteItem& {
        return rows_.add(*list);
    };
    creator_ = InstantController::of<BattleBossEliteItem>(static_cast<std::int64_t>(count), make,
                                                          {this, &BattleBossElitePanel::addRow},
                                                          {.beforeTotal = firstBatch, .intervalFrame = 2});
}

void BattleBossElitePanel::addRow(BattleBossEliteItem& row, int number, bool) {
    // An entry that is gone by the time its row is made leaves the row unfilled.
    if (const BossListEntry* entry = BattleBoosProxy::getEliteBossDataByIndex(std::size_t(number)))
        row.onInit(*entry);
}

void BattleBossElitePanel::tick() {
    for (BattleBossEliteItem* row : rows_.cells()) row->tick();
}

} // namespace jade
