// God furnace and special rings.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/furnace/FurnacePanel.h"
#include "scene/GameScene.h"
#include "scene/HeroDisplay.h"
#include "store/PlayerManager.h"

namespace jade::Handle {
namespace {

// Shared by the five debris handlers, which differ only in the area they pass. updateHaveNum takes
// no number, so the amount has to be stored before it is called.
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

// The body id is cast straight to Area, so the enum's values must match the server's. The debris
// number replaces the stored one and is not subtracted from it. The panel is then refreshed
// through updateVeiw, not through updateHaveNum as in setMaterial.
void furnaceFurnaceForge(const server::furnaceFurnaceForge& message) {
    PlayerManager::setFurnaceConsumeNum(static_cast<Area>(message.bodyId), message.debrisNum);
    FurnacePanel::updateVeiw();
}

// pfLogin sends the same event with the value from the login reply, so a change to its argument
// must be made in both places.
void ringEliteRing(const server::ringEliteRing& message) {
    EventManager::Notify(events::S_RingElite, message.num);
}

// Without a hero in the scene, neither the effect nor the cooldown is applied. ringRebornCdUpdate
// sets the cooldown with no such condition.
void ringReborn(const server::ringReborn& message) {
    if (!GameScene::hero()) return;
    HeroDisplay::playRingRevival();
    SpecialRingModel::setRingCd(message.cd);
}

void ringRebornCdUpdate(const server::ringRebornCdUpdate& message) {
    SpecialRingModel::setRingCd(message.cd);
}

void ringRingForge(const server::ringRingForge& message) {
    EventManager::Notify(events::S_RingForge, message.itemId);
}

// The client has no use for this one.
void ringDebrisRing(const server::ringDebrisRing&) {}

} // namespace jade::Handle
