// Upgrading equipment.

#include "Handle.h"

#include "engine/core/Log.h"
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

void equipBuyStrNum(const server::equipBuyStrNum&) {
    notBuiltYet("Handle.equipBuyStrNum");
}

void equipCompound(const server::equipCompound&) {
    notBuiltYet("Handle.equipCompound");
}

void equipGhost(const server::equipGhost&) {
    notBuiltYet("Handle.equipGhost");
}

void equipGhostNum(const server::equipGhostNum& message) {
    PlayerManager::setNimbus(message.num);
}

void equipRecGhost(const server::equipRecGhost&) {
    notBuiltYet("Handle.equipRecGhost");
}

void equipStreng(const server::equipStreng&) {
    notBuiltYet("Handle.equipStreng");
}

void equipStrengTrans(const server::equipStrengTrans&) {
    notBuiltYet("Handle.equipStrengTrans");
}

} // namespace jade::Handle
