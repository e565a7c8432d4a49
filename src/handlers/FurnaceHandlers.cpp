// God furnace and special rings.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/furnace/FurnacePanel.h"
#include "store/PlayerManager.h"

namespace jade::Handle {
namespace {

void setMaterial(Area area, std::int64_t num) {
    PlayerManager::setFurnaceConsumeNum(area, num);
    FurnacePanel::updateHaveNum();
}

} // namespace

void furnaceDebrisBaoShi(const server::furnaceDebrisBaoShi& message) {
    setMaterial(AREA_GEM, message.num);
}

void furnaceDebrisHuDun(const server::furnaceDebrisHuDun& message) {
    setMaterial(AREA_SHIELD, message.num);
}

void furnaceDebrisHunZhu(const server::furnaceDebrisHunZhu& message) {
    setMaterial(AREA_SOUL_BEAD, message.num);
}

void furnaceDebrisJade(const server::furnaceDebrisJade& message) {
    setMaterial(AREA_JADE, message.num);
}

void furnaceDebrisXueFu(const server::furnaceDebrisXueFu& message) {
    setMaterial(AREA_BLOOD_CHIT, message.num);
}

void furnaceFurnaceForge(const server::furnaceFurnaceForge& message) {
    PlayerManager::setFurnaceConsumeNum(static_cast<Area>(message.bodyId), message.debrisNum);
    FurnacePanel::updateVeiw();
}

void ringEliteRing(const server::ringEliteRing&) {
    notBuiltYet("Handle.ringEliteRing");
}

void ringReborn(const server::ringReborn&) {
    notBuiltYet("Handle.ringReborn");
}

void ringRebornCdUpdate(const server::ringRebornCdUpdate&) {
    notBuiltYet("Handle.ringRebornCdUpdate");
}

void ringRingForge(const server::ringRingForge&) {
    notBuiltYet("Handle.ringRingForge");
}

// The client has no use for this one.
void ringDebrisRing(const server::ringDebrisRing&) {}

} // namespace jade::Handle
