/*
 * Queues stacks that are worth offering and shows them one at a time, each with a countdown that
 * ends in the same handler as the Equip button. enqueue fills the queue, takeOffer removes the
 * front entry, and nextEquipView shows the next one or hides the window. Queued records can go
 * stale, so they are looked up in the bag again before their turn and before use. Wearing a piece
 * may pause the queue, so that the next gain is measured against the new gear.
 */
#include "module/promptBox/SpeedyEquipPanel.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {

namespace {

constexpr int maxTime = 10;
/// Time for the server to put a piece on, so that the next for its place is measured against it.
constexpr double wearingSeconds = 0.5;

// Gear must gain attack; other items must be marked for fast use. With 100 and 60 worn in the two
// positions of an area, a piece of 80 gains 20, the best difference over both. An unknown id is
// not offered.
bool isWorthOffering(const ItemRecord& record) {
    const auto row = BagManager::getItemDataById(record.id);
    return row && (row->isEquip() ? SpeedyEquipPanel::addRoleAttr(record.id) != 0 : row->fastUse);
}

/// The stack as it is now. The bag may have been sorted, or the stack spent, since it was queued.
ItemPtr findAgain(const ItemRecord& record) {
    const ItemPtr stack = BagManager::getItemDataByGrid(record.grid);
    return stack && stack->id == record.id ? stack : nullptr;
}

Area areaOf(const ItemRecord& record) {
    const auto row = BagManager::getItemDataById(record.id);
    return row ? row->areaOfBody : AREA_NONE;
}

} // namespace

void SpeedyEquipPanel::viewNewEquip(const ItemPtr& record) {
    if (enqueue(record)) instance().checkView();
}

void SpeedyEquipPanel::checkBagEquip() {
    bool hasNew = false;
    // `|=` does not short-circuit, so each piece is tried even after one has been queued.
    for (const ItemPtr& piece : BagManager::getEquipList()) hasNew |= enqueue(piece);
    if (hasNew) instance().checkView();
}

bool SpeedyEquipPanel::enqueue(const ItemPtr& record) {
    if (!isWorthOffering(*record)) return false;
    SpeedyEquipPanel& self = instance();
    if (std::ranges::any_of(self.newEquips_, [&](const ItemPtr& queued) { return queued->id == record->id; }))
        return false;
    self.show();
    self.newEquips_.push_back(record);
    // An entry behind others, or one that arrives during the wearing pause, gets its turn through
    // nextEquipView.
    if (self.newEquips_.size() == 1 && !self.checkStop_) self.display(*record);
    return true;
}

void SpeedyEquipPanel::checkView() {
    if (newEquips_.size() == 1) AudioManager::playSystem("systemTips");
}

void SpeedyEquipPanel::onInit() {
    find<Button>("Equip").setClick(this, &SpeedyEquipPanel::onEquipClick);
    find<Button>("Close").setClick(this, &SpeedyEquipPanel::onClose);
}

void SpeedyEquipPanel::onShow() {
    slot_.in(find<Node>("gridNode"));
}

void SpeedyEquipPanel::onHide() {
    newEquips_.clear();
    checkStop_ = false;
    enableButtons(true);
    countdown_.stop();
    // A timer left over from the pause could otherwise fire after the window is shown again, and
    // cut into a new offer.
    Timer::remove({this, &SpeedyEquipPanel::nextEquipView});
    slot_.release();
}

void SpeedyEquipPanel::nextEquipView() {
    checkStop_ = false;
    enableButtons(true);
    // Drops entries that are gone or no longer better. The entry found good stays at the front
    // while it is on show, because showCountdown and takeOffer read it there.
    for (; !newEquips_.empty(); newEquips_.pop_front()) {
        const ItemPtr stack = findAgain(*newEquips_.front());
        if (stack && isWorthOffering(*stack)) return display(*stack);
    }
    hide();
}

// The id must be in the item table, as the row is used unchecked; callers make sure of it through
// isWorthOffering.
void SpeedyEquipPanel::display(const ItemRecord& record) {
    const auto row = BagManager::getItemDataById(record.id);
    slot_.in(find<Node>("gridNode"))
        .onInit({.id = record.id,
                 .cnt = row->isEquip() ? 0 : std::min<std::int64_t>(record.cnt, mostPerRequest)});
    find<Text>("name").setText(colored(row->name, BagManager::colorValue(row->quality)));
    find<Text>("addVar").setText(addRoleAttr(record.id));
    for (const auto name : {"addVar", "atkAttrAtk", "add", "upTotalArrow"})
        find<Node>(name).SetActive(row->isEquip());
    countdown_.start(maxTime, {this, &SpeedyEquipPanel::showCountdown},
                     {this, &SpeedyEquipPanel::onEquipClick});
}

void SpeedyEquipPanel::showCountdown(std::int64_t secondsLeft) {
    const bool isEquip = areaOf(*newEquips_.at(0)) != AREA_NONE;
    find<Text>("Equip/time").setText(fmt::format("{}({}秒)", isEquip ? "穿戴" : "使用", secondsLeft));
}

ItemPtr SpeedyEquipPanel::takeOffer() {
    // Stopped before the entry is removed, since showCountdown needs a front entry to read.
    countdown_.stop();
    if (newEquips_.empty()) return nullptr;
    ItemPtr offer = newEquips_.front();
    newEquips_.pop_front();
    return offer;
}

void SpeedyEquipPanel::onEquipClick() {
    const ItemPtr offer = takeOffer();
    const ItemPtr stack = offer ? findAgain(*offer) : nullptr;
    // Checked again, because the stack or the worn gear may have changed while the offer stood.
    if (!stack || !isWorthOffering(*stack)) return nextEquipView();
    const auto row = BagManager::getItemDataById(stack->id);
    if (!row->audio.empty()) AudioManager::playUI("Audio/" + row->audio);
    // wear moves the queue on by itself, at once or after the pause.
    if (row->isEquip()) return wear(*stack);
    BagManager::itemUse(stack->grid, stack->id, stack->cnt);
    nextEquipView();
}

void SpeedyEquipPanel::wear(const ItemRecord& piece) {
    Msg::equipPutOn(piece.index);
    // Only a next entry for the same area has to wait: after a ring, another ring waits, but a
    // helmet is shown at once.
    if (newEquips_.empty() || areaOf(*newEquips_.front()) != areaOf(piece)) return nextEquipView();
    checkStop_ = true;
    // The prompt still shows the worn piece while the next one is already in front, so a press now
    // would take an offer that the player has not seen.
    enableButtons(false);
    Timer::once({this, &SpeedyEquipPanel::nextEquipView}, wearingSeconds);
}

void SpeedyEquipPanel::onClose() {
    takeOffer();
    nextEquipView();
}

void SpeedyEquipPanel::enableButtons(bool enabled) {
    find<Button>("Equip").interactable = enabled;
    find<Button>("Close").interactable = enabled;
}

} // namespace jade
