/*
 * Offers an instant transfer while the hero runs, and closes once a regular check finds him doing
 * something else. viewMoveScene decides whether the button shows and whether the countdown runs;
 * the button and the end of the countdown both lead to fly.
 */
#include "module/promptBox/SpeedyMovePanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "wire/Msg.h"

namespace jade {

namespace {

/// It reads 10 down to 0, and the 0 too stands for a second.
constexpr int countdownSeconds = 11;
constexpr double runningCheckSeconds = 0.5;

} // namespace

void SpeedyMovePanel::onInit() {
    // Closing all windows spares this one.
    EventManager::AddListener(events::gameClearData, {this, &SpeedyMovePanel::hide});
    find<Button>("move/Button").setClick(this, &SpeedyMovePanel::fly);
    UISprite::playOn(find<Node>("move/effectNode"), "UI/Effect/10013");
}

void SpeedyMovePanel::onShow() {
    repeatWhileShown({this, &SpeedyMovePanel::checkRunning}, runningCheckSeconds);
}

void SpeedyMovePanel::onHide() {
    // Otherwise the countdown would still transfer the hero after the prompt had closed.
    countdown_.stop();
}

void SpeedyMovePanel::closeMove() {
    hideIfShown();
}

void SpeedyMovePanel::viewMoveScene(bool isToOtherMap) {
    const auto scene = MapManager::getMapConfig(MapManager::instance().getMapId());
    // A map without a configuration counts as one where flying is not allowed.
    const bool canFly = scene && scene->canFlyShoe;
    find<Node>("move").SetActive(canFly);
    find<Node>("move/bg").SetActive(isToOtherMap);

    if (!isToOtherMap || !canFly) return countdown_.stop();
    // A repeated call during the same walk leaves the running countdown alone, so it does not
    // begin again from the top.
    if (!countdown_.isRunning())
        countdown_.start(countdownSeconds, {this, &SpeedyMovePanel::showTime}, {this, &SpeedyMovePanel::fly});
}

void SpeedyMovePanel::showTime(std::int64_t secondsLeft) {
    find<Text>("move/bg/Text").setText(fmt::format("路途遥远是否立即传送？（{}秒）", secondsLeft - 1));
}

void SpeedyMovePanel::checkRunning() {
    // With no hero in the scene, the prompt stays.
    if (const ObjHuman* hero = GameScene::hero(); hero && hero->actionState.action != ACTION_RUN) hide();
}

void SpeedyMovePanel::fly() {
    hide();
    Msg::sceneFly();
}

} // namespace jade
