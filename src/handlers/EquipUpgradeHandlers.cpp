// Upgrading equipment.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/combination/CombinationPanel.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/forging/ForgingPanel.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

// The state is not checked here, unlike in equipCompound or equipGhost. Listeners receive failures
// too and have to tell them apart themselves.
void equipBaptizeBaptize(const server::equipBaptizeBaptize& message) {
    EventManager::Notify(events::EquipBaptize, message.state, message.attr);
}

void equipBaptizeEnsure(const server::equipBaptizeEnsure& message) {
    EventManager::Notify(events::SaveEquipBaptize, message.state);
}

void equipBaptizeResolve(const server::equipBaptizeResolve& message) {
    EventManager::Notify(events::S_ResolveEquip, message.state);
}

void equipBaptizeStrengTrans(const server::equipBaptizeStrengTrans& message) {
    EventManager::Notify(events::S_EquipShift, message.state);
}

// The message is used just as a signal: on state 1 the forging panel refreshes, and no number is
// taken from it.
void equipBuyStrNum(const server::equipBuyStrNum& message) {
    if (message.state == 1) ForgingPanel::strengthenRefreshEquip();
}

void equipCompound(const server::equipCompound& message) {
    if (message.state != 1) return;
    if (CombinationPanel* window = CombinationPanel::ifShown()) window->updateCombinationItem();
}

// A state other than 1 is dropped. On success the panel is updated first, then the effect is
// played with a fixed 2, not with the message's own state, which is 1 at this point.
void equipGhost(const server::equipGhost& message) {
    if (message.state != 1) return;
    ForgingPanel::ghostEquip();
    ForgingPanel::playerEffectByState(2);
}

// Stores the number without telling a panel or sending an event.
void equipGhostNum(const server::equipGhostNum& message) {
    PlayerManager::setNimbus(message.num);
}

void equipRecGhost(const server::equipRecGhost& message) {
    if (message.state == 1) ForgingPanel::equipRecGhost();
}

// A failure is drawn as well: the attempt's cost has been paid.
void equipStreng(const server::equipStreng& message) {
    ForgingPanel::strengthenRefreshEquip();
    // Here the server's state goes straight through and picks the effect, so its values must be
    // ones that playerEffectByState knows.
    ForgingPanel::playerEffectByState(message.state);
}

void equipStrengTrans(const server::equipStrengTrans& message) {
    if (message.state == 1) ForgingPanel::strengTransEquip();
}

} // namespace jade::Handle
