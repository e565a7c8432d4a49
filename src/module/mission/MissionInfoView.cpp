/*
 * Keeps the latest floor record with its table row, and redraws from them on new data, on each
 * second's tick and on bag changes. `setData` starts the timer and the bag listener, and
 * `clearData` stops both. The two flags keep starts and stops in pairs, however often either
 * method is called.
 */
#include "module/mission/MissionInfoView.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "store/BagManager.h"
#include "store/StoreEvents.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void MissionInfoView::Awake() {
    find<Button>("bossBtn").setClick(this, &MissionInfoView::goToBoss);
    find<Button>("nextFloor").setClick([] { Msg::bossGoToNpc(); });
    find<Button>("leave").setClick([] { Msg::fubenLeave(); });
}

// With 120 seconds left, a new record that says 300 goes on from 120. After the count has reached
// 0, or after `clearData`, the 300 is taken.
void MissionInfoView::setData(SixSamsaraFloorInfo record, RowPtr<BossRow> floor) {
    // The stay is one countdown across the floors, unless it has run out.
    if (record_ && record_->secLeft != 0) record.secLeft = record_->secLeft;
    record_ = std::move(record);
    floor_ = std::move(floor);
    drawItem();
    find<Text>("bossState").setText(record_->bossAlive == 1 ? "可击杀" : "已击杀");
    drawTime();
    // `std::exchange` sets the flag and returns its old value, so a second floor does not add a
    // second tick.
    if (!std::exchange(isCounting_, true)) Timer::add({this, &MissionInfoView::tick}, 1);
    if (!std::exchange(isWatchingBag_, true))
        EventManager::AddModuleListener(events::BagChangeNotify, {this, &MissionInfoView::drawItem});
    // A floor without a row keeps the button.
    find<Node>("nextFloor").SetActive(!floor_ || floor_->isOverMap != 1);
}

void MissionInfoView::clearData() {
    record_.reset();
    floor_ = nullptr;
    if (std::exchange(isCounting_, false)) Timer::remove({this, &MissionInfoView::tick});
    if (std::exchange(isWatchingBag_, false))
        EventManager::RemoveModuleListener(events::BagChangeNotify, {this, &MissionInfoView::drawItem});
}

void MissionInfoView::tick() {
    if (!record_) return;
    record_->secLeft = std::max<std::int64_t>(0, record_->secLeft - 1);
    drawTime();
}

// Needs a record: `setData` stores one before calling, and `tick` returns early without one.
void MissionInfoView::drawTime() {
    find<Text>("time").setText(StringUtil::formatSecondsToString(static_cast<double>(record_->secLeft)));
}

// The item comes from the floor's row, the count carried from the bag and the count needed from
// the record.
void MissionInfoView::drawItem() {
    const auto item =
        floor_ && !floor_->needItemId.empty() ? BagManager::getItemDataById(floor_->needItemId) : nullptr;
    if (!item || !record_) {
        find<Text>("itemName").setText("");
        return find<Text>("itemCount").setText("");
    }
    find<Text>("itemName").setText(colored(item->name, BagManager::colorValue(item->quality)) + "：");
    find<Text>("itemCount")
        .setText(
            fmt::format("{}/{}", BagManager::getPropExistTotal(floor_->needItemId), record_->itemCntNeed));
}

void MissionInfoView::goToBoss() const {
    if (record_ && record_->bossAlive == 1) Msg::bossGoToBoss();
}

} // namespace jade
