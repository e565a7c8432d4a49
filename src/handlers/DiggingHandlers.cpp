// Treasure digging.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/precious/PreciousPanel.h"
#include "module/precious/PreciousShopPanel.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void digsBuy(const server::digsBuy& message) {
    PreciousPanel& window = PreciousPanel::instance();
    window.setScore(message.score);
    window.refreshPoint();
    // Only the shop buys, so it is there; shown again, it redraws with the new score.
    if (PreciousShopPanel* shop = PreciousShopPanel::ifBuilt()) {
        shop->refreshPoint();
        shop->show();
    }
}

void digsDigs(const server::digsDigs& message) {
    PreciousPanel::instance().getNewItem(message.list);
}

void digsRecord(const server::digsRecord& message) {
    PreciousPanel& window = PreciousPanel::instance();
    window.setGroupIndex(message.groupIndex);
    window.setScore(message.score);
    window.setFreeTime(message.freeTime);
    // An empty list keeps the one shown before.
    if (!message.selfRecord.empty()) window.setMyHistory(message.selfRecord);
    if (!message.serverRecord.empty()) window.setServerHistory(message.serverRecord);
    window.show();
}

void digsUpscore(const server::digsUpscore& message) {
    Log::info("digsUpscore: {}", message.score);
    PlayerManager::setdigsscore(message.score);
}

} // namespace jade::Handle
