/*
 * Keeps the two quick items, the ring's cool-down and the hunt switch in step with the player's
 * data. The server's bar fills the item ids, and each refresh looks up their rows and the amounts
 * in the bag. The ring's cool-down has two parts: refreshRingCd starts the sweep from an event,
 * while ringCdTime writes the remaining seconds and clears the sweep at 0.
 */
#include "module/mainUI/QuickSlots.h"

#include "Global.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/mainUI/MainUIEvents.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {

namespace {

constexpr std::array<std::string_view, 2> itemSlots{"skill/item", "skill/item2"};

// A job that is neither warrior nor master gets the last form; a warrior's id is
// equip_zs_fuhuo_1_1.
std::string defaultRing(Job job) {
    return fmt::format("equip_{}_fuhuo_1_1", job == JOB_WARRIOR ? "zs" : job == JOB_MASTER ? "fs" : "ds");
}

} // namespace

void QuickSlots::Awake() {
    for (std::size_t index = 0; index < itemSlots.size(); ++index)
        find<Button>(itemSlots[index]).setClick(this, &QuickSlots::onUseItem, index);
    // The flag is read at the moment of the click, so each click asks the server for the opposite
    // of the current state.
    find<Button>("skill/autoOnHook").setClick([] { Msg::skillHunt(!Global::instance().isHunt); });
    EventManager::AddListener(events::refreshRingCd, {this, &QuickSlots::refreshRingCd});
}

void QuickSlots::setItems(const server::skillQuick& bar) {
    for (std::size_t index = 0; index < quickItemList_.size(); ++index) {
        const std::string id = index < bar.item.size() ? bar.item[index].id : "";
        // Slots beyond the server's list and ids without an item row become empty, so the list
        // holds nothing but ids that the table knew.
        quickItemList_[index] = !id.empty() && excel::Item.findOrLog(id) ? id : "";
    }
    refreshQuickItem();
}

void QuickSlots::refreshQuickItem() {
    for (std::size_t index = 0; index < itemSlots.size(); ++index) {
        const Node& slot = find<Node>(itemSlots[index]);
        Image& icon = slot.find<Image>("icon");
        Text& count = slot.find<Text>("txtCount");
        // An empty slot finds no row, which hides both its icon and its count.
        const auto row = excel::Item.find(quickItemList_[index]);
        icon.SetActive(bool(row));
        count.SetActive(bool(row));
        if (!row) continue;
        const std::int64_t total = BagManager::getPropExistTotal(quickItemList_[index]);
        icon.setUrl(row->iconPath());
        // An item that has run out stays in its slot, greyed and with a count of 0.
        icon.grey = total < 1;
        count.setText(total);
    }
}

void QuickSlots::onUseItem(std::size_t index) {
    // With no stack of the item in the bag, the click does nothing.
    if (const ItemPtr stack = BagManager::getItemById(quickItemList_.at(index)))
        ItemPanel::useProp({.itemData = stack, .cnt = 1});
}

void QuickSlots::refreshRing() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    if (!player) return;
    const ItemPtr worn = PlayerManager::getEquipByArea(AREA_TOJUE2);
    const auto ring = excel::equipItem.findOrLog(worn ? worn->id : defaultRing(player->job));
    if (!ring) return;
    find<Image>("skill/sRing/icon").setUrl(ring->iconPath());
    // The default ring is framed in green whatever its own row says; a worn ring uses the quality
    // of its row.
    find<Image>("skill/sRing/quality")
        .setUrl(fmt::format("UI/Common/quality{}", worn ? ring->quality : QUALITY_GREEN));
    // Taking the ring off leaves the last value in place, so a sweep that starts later is still
    // measured against that ring.
    if (worn) rebornCd_ = double(ring->reborn_cd);
}

void QuickSlots::refreshRingCd(std::int64_t cdSec) {
    // This must come first, because it sets the whole cool-down that the sweep divides by.
    refreshRing();
    if (rebornCd_ <= 0 || cdSec <= 0) return;
    greyRing(true);
    // The sweep starts at the share still left: 30 seconds of a 120 second cool-down start at 0.25
    // and shrink to 0 in 30 seconds.
    Tweener::add(double(cdSec), {this, &QuickSlots::sweepRing, double(cdSec) / rebornCd_});
}

void QuickSlots::sweepRing(double startFill, float progress) {
    find<Image>("skill/sRing/cd").setFillAmount(startFill * double(1 - progress));
}

void QuickSlots::ringCdTime(std::int64_t cdSec) {
    find<Text>("skill/sRing/time")
        .setText(cdSec > 0 ? StringUtil::formatSecondsToString(double(cdSec), 2) : "");
    if (cdSec > 0) return;
    greyRing(false);
    // The tween goes before the fill is cleared, or its next step would draw the sweep again.
    Tweener::remove(this, &QuickSlots::sweepRing);
    sweepRing(0, 1);
}

void QuickSlots::greyRing(bool grey) {
    find<Image>("skill/sRing/icon").grey = grey;
    find<Image>("skill/sRing/quality").grey = grey;
}

void QuickSlots::showAutoHunt(bool visible) {
    // Both effects are made on the first call, even one that hides them, and are only switched
    // afterwards.
    if (!huntWords_) {
        huntWords_ = UISprite::playOn(find<Node>("huntNotice"), "UI/Effect/10000");
        huntWords_->setPos(0, -220);
        huntGlow_ = UISprite::playOn(find<Node>("skill/autoOnHook"), "UI/Effect/10014");
    }
    huntWords_->SetActive(visible);
    huntGlow_->SetActive(visible);
}

} // namespace jade
