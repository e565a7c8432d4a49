// Bag, warehouses and using items.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/expMission/ExpMissionMini.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/offline/OfflinePanel.h"
#include "module/offline/OfflineQuickUsePanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/promptBox/SchedulePanel.h"
#include "module/promptBox/TreasurePanel.h"
#include "module/vip/VipPanel.h"
#include "store/BagManager.h"

namespace jade::Handle {

void bagItemFly(const server::bagItemFly& message) {
    MainUI::instance().bagItemFly(message.list);
}

void bagList(const server::bagList& message) {
    // The number picks the store to fill. One that matches none of the three kinds changes no
    // store, and only the refresh below still runs.
    switch (static_cast<BagKind>(message.bagEnum)) {
    case BagKind::Bag:
        BagManager::bagList(message.list);
        // Only the bag takes the group number; for the two warehouses the field is ignored.
        BagManager::bagGroupNum(message.groupNum);
        break;
    case BagKind::Warehouse: BagManager::warehouseList(message.list); break;
    case BagKind::Precious: BagManager::PreciouswarehouseList(message.list); break;
    }
    // Comes after the switch, so that the panel is refreshed once the new list is in its store.
    KuangdongtimePanel::refresh();
}

void bagUpdate(const server::bagUpdate& message) {
    switch (static_cast<BagKind>(message.bagEnum)) {
    case BagKind::Bag:
        BagManager::bagGroupNum(message.groupNum);
        // Changed and deleted entries go to the store in one call, so this handler never leaves it
        // with half of an update applied.
        BagManager::bagUpdate(message.updateList, message.delList);
        // Sent only for the bag, and after both store calls, so that listeners who read BagManager
        // find the new contents.
        EventManager::Notify(events::updateGuildBag);
        break;
    case BagKind::Warehouse: BagManager::warehouseUpdate(message.updateList, message.delList); break;
    case BagKind::Precious: BagManager::PreciouswarehouseUpdate(message.updateList, message.delList); break;
    }
    // Both refreshes run for each kind of bag, warehouses included, and must stay behind the
    // switch to see the updated stores.
    ExpMissionMini::refresh();
    KuangdongtimePanel::refresh();
}

void itemTreasureFinish(const server::itemTreasureFinish&) {
    constexpr double diggingSeconds = 5;
    // Using the item is left to the callback that goes along with the five-second progress
    // display; this handler does not call it itself.
    SchedulePanel::instance().show(diggingSeconds, "挖宝中...", SchedulePanel::TYPE_TREASURE,
                                   &TreasurePanel::useItem);
    // The prompt may have been closed by now, in which case there is no target to hide.
    if (TreasurePanel* prompt = TreasurePanel::ifShown()) prompt->hideTarget();
}

void itemTreasureGo(const server::itemTreasureGo& message) {
    // The place is not kept: if the prompt is not shown when the reply arrives, the map and
    // coordinates are dropped.
    if (TreasurePanel* prompt = TreasurePanel::ifShown())
        prompt->updatgeView(message.mapId, message.x, message.z);
}

void itemUse(const server::itemUse&) {
    // The reply to using an item matters here only while the offline window is visible; at other
    // times it is ignored.
    if (OfflinePanel::visible()) OfflineQuickUsePanel::instance().show();
}

void itemUse1(const server::itemUse1& message) {
    Log::info("itemUse1: state {}", message.state);
}

/// Each window that is shown and waits for a gift's contents takes them, in this order.
void rewardGiftBagInfo(const server::rewardGiftBagInfo& message) {
    FirstChargePanel::rewardGiftBagInfo(message.itemList);
    DailyChargePanel::rewardGiftBagInfo(message.itemList);
    VipPanel::rewardGiftBagInfo(message.itemList);
    SpecialPrintPanel::rewardGiftBagInfo(message.itemList);
}

// The client has no use for this one.
void itemGroupNum(const server::itemGroupNum&) {}

} // namespace jade::Handle
