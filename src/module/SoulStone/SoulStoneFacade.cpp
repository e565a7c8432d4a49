#include "module/SoulStone/SoulStoneFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneMsg.h"
#include "module/SoulStone/SoulStonePanel.h"
#include "module/SoulStone/SoulStoneProxy.h"

namespace jade {

void SoulStoneFacade::init() {
    SoulStoneMsg::load();
    EventManager::AddListener(events::openSoulStone, &SoulStoneFacade::openSoulStone);
    EventManager::AddListener(events::closeSoulStone, &SoulStoneFacade::closeSoulStone);
    EventManager::AddListener(events::gameClearData, &SoulStoneFacade::gameClearData);
}

void SoulStoneFacade::openSoulStone() {
    SoulStoneProxy::checkConfig();
    // A window that hid a moment ago has let go of its events, and waits only to be thrown away.
    if (SoulStonePanel::ifBuilt() && !SoulStonePanel::ifShown()) closeSoulStone();
    SoulStonePanel::instance().show();
}

void SoulStoneFacade::closeSoulStone() {
    if (SoulStonePanel::ifShown()) return;
    SoulStoneProxy::closeClearData();
    SoulStonePanel::destroy();
}

void SoulStoneFacade::gameClearData() {
    SoulStoneProxy::exitClearData();
}

} // namespace jade
