/*
 * Turns the hub's events into calls on its windows and its model. init has to run before any of
 * those events is raised, or nothing here hears it.
 */
#include "module/battleBoos/BattleBoosFacade.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/battleBoos/BattleBoosPanel.h"
#include "module/battleBoos/BattleBoosProxy.h"
#include "module/battleBoos/BattleBossUpdate.h"
#include "module/shop/ShopEvents.h"

namespace jade {

void BattleBoosFacade::init() {
    BattleBoosMsg::load();
    EventManager::AddListener(events::openBattleBoos, &BattleBoosFacade::openBattleBoos);
    EventManager::AddListener(events::closeBattleBoss, &BattleBoosFacade::closeBattleBoss);
    EventManager::AddListener(events::openBossUpdate, &BattleBoosFacade::openBossUpdate);
}

void BattleBoosFacade::openBattleBoos() {
    BattleBoosPanel& hub = BattleBoosPanel::instance();
    // Shown before a tab is selected, because the hub ignores tab changes while it is inactive.
    hub.show();
    hub.recoverFirst();
}

void BattleBoosFacade::closeBattleBoss() {
    // Comes before the destruction, as the views must return their pooled objects while they still
    // exist.
    BattleBoosProxy::clearData();
    BattleBoosPanel::destroy();
    EventManager::Notify(events::ShortcutHide);
}

void BattleBoosFacade::openBossUpdate(int mapId, const std::string& bossId) {
    BattleBossUpdate& notice = BattleBossUpdate::instance();
    // Filled first, so that the notice does not appear with an earlier boss.
    notice.startView(mapId, bossId);
    notice.show();
}

} // namespace jade
