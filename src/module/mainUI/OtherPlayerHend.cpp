/*
 * Draws the selected player's portrait, name, level and health, and polls the scene while the head
 * is up. setData fills the head, show starts the timer and hide stops it. Each check either
 * redraws the health or, once the player is missing or too far away, tells the activity bar to
 * refresh its buttons and hides the head.
 */
#include "module/mainUI/OtherPlayerHend.h"

#include "component/Widgets.h"
#include "engine/ui/SkeletonGraphic.h"
#include "manager/EventManager.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/mainUI/HeroStatus.h"
#include "module/mainUI/MainUIEvents.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Timer.h"

#include <cmath>

namespace jade {

namespace {

constexpr double checkSeconds = 0.5;
constexpr double range = 1000;

} // namespace

void OtherPlayerHend::Awake() {
    find<Button>("playerIcon").setClick(this, &OtherPlayerHend::onPortrait);
}

void OtherPlayerHend::setData(const OtherHead& data) {
    data_ = data;
    // The bar starts full; the current health comes with the first range check that finds the
    // player.
    showHealth(data.maxHp, data.maxHp);
    find<Text>("level/level").setText(data.lv);
    find<Text>("PlayerName").setText(literal(data.name));
    showHeadPortrait(find<SkeletonGraphic>("playerIcon"), data.job, data.sex);
}

void OtherPlayerHend::show() {
    SetActive(true);
    Timer::add({this, &OtherPlayerHend::checkRange}, checkSeconds);
}

void OtherPlayerHend::hide() {
    SetActive(false);
    Timer::remove({this, &OtherPlayerHend::checkRange});
}

void OtherPlayerHend::checkRange() {
    if (isAreaCoverage()) return;
    EventManager::Notify(events::refreshBtn);
    hide();
}

bool OtherPlayerHend::isAreaCoverage() {
    const ObjHuman* hero = GameScene::hero();
    // Without a hero the lookup is skipped, so a missing hero counts as out of range.
    const ObjHuman* player = hero ? GameScene::current()->find<ObjHuman>(data_.id) : nullptr;
    // The distance is measured over x and z and the limit itself is outside: offsets of 600 and
    // 800 give 1000, which ends the display.
    if (!player || std::hypot(player->x - hero->x, player->z - hero->z) >= range) return false;
    showHealth(player->hp(), player->maxHp);
    return true;
}

void OtherPlayerHend::showHealth(std::int64_t hp, std::int64_t maxHp) {
    find<Text>("hp").setText(fmt::format("{}/{}", hp, maxHp));
    // A maximum of 0 cannot be divided by, so the bar is drawn full.
    find<Image>("Fill").setFillAmount(maxHp > 0 ? double(hp) / double(maxHp) : 1);
}

void OtherPlayerHend::onPortrait() {
    if (!data_.isMenu) return;
    FriendInfoPanel::instance().showMenu({.uid = data_.uid, .name = data_.name}, FTYPE_OTHER, {});
    FriendInfoPanel::instance().show();
}

} // namespace jade
