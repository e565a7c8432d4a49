// Upgrading equipment.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/combination/CombinationPanel.h"
#include "module/forging/ForgingPanel.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void equipBaptizeBaptize(const server::equipBaptizeBaptize&) {
    notBuiltYet("Handle.equipBaptizeBaptize");
}

void equipBaptizeEnsure(const server::equipBaptizeEnsure&) {
    notBuiltYet("Handle.equipBaptizeEnsure");
}

void equipBaptizeResolve(const server::equipBaptizeResolve&) {
    notBuiltYet("Handle.equipBaptizeResolve");
}

void equipBaptizeStrengTrans(const server::equipBaptizeStrengTrans&) {
    notBuiltYet("Handle.equipBaptizeStrengTrans");
}

void equipBuyStrNum(const server::equipBuyStrNum& message) {
    if (message.state == 1) ForgingPanel::strengthenRefreshEquip();
}

void equipCompound(const server::equipCompound& message) {
    if (message.state != 1) return;
    if (CombinationPanel* window = CombinationPanel::ifShown()) window->updateCombinationItem();
}

void equipGhost(const server::equipGhost& message) {
    if (message.state != 1) return;
    ForgingPanel::ghostEquip();
    ForgingPanel::playerEffectByState(2);
}

void equipGhostNum(const server::equipGhostNum& message) {
    PlayerManager::setNimbus(message.num);
}

void equipRecGhost(const server::equipRecGhost& message) {
    if (message.state == 1) ForgingPanel::equipRecGhost();
}

// A failure is drawn as well: the attempt's cost has been paid.
void equipStreng(const server::equipStreng& message) {
    ForgingPanel::strengthenRefreshEquip();
    ForgingPanel::playerEffectByState(message.state);
}

void equipStrengTrans(const server::equipStrengTrans& message) {
    if (message.state == 1) ForgingPanel::strengTransEquip();
}

} // namespace jade::Handle
