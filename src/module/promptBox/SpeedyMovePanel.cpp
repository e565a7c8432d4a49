#include "module/promptBox/SpeedyMovePanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

namespace {

constexpr int countdownSeconds = 10;
constexpr double runningCheckSeconds = 0.5;

} // namespace

void SpeedyMovePanel::onInit() {
    // Closing all windows spares this one.
    EventManager::AddListener(events::gameClearData, {this, &SpeedyMovePanel::hide});
    find<Button>("move/Button").setClick(this, &SpeedyMovePanel::fly);
    UISprite::playOn(find<Node>("move/effectNode"), "UI/Effect/10013");
}

void SpeedyMovePanel::onShow() {
    Timer::add({this, &SpeedyMovePanel::checkRunning}, runningCheckSeconds);
}

void SpeedyMovePanel::onHide() {
    Timer::remove({this, &SpeedyMovePanel::countDown});
    Timer::remove({this, &SpeedyMovePanel::checkRunning});
}

void SpeedyMovePanel::closeMove() {
    if (SpeedyMovePanel* self = ifShown()) self->hide();
}

void SpeedyMovePanel::viewMoveScene(bool isToOtherMap) {
    const auto scene = MapManager::getMapConfig(MapManager::instance().getMapId());
    const bool canFly = scene && scene->canFlyShoe;
    find<Node>("move").SetActive(canFly);
    find<Node>("move/bg").SetActive(isToOtherMap);

    const Callback<> countdown{this, &SpeedyMovePanel::countDown};
    if (!isToOtherMap || !canFly) return Timer::remove(countdown);
    if (Timer::has(countdown)) return;
    time_ = countdownSeconds;
    showTime();
    Timer::add(countdown, 1);
}

void SpeedyMovePanel::countDown() {
    if (--time_ < 0) return fly();
    showTime();
}

void SpeedyMovePanel::showTime() {
    find<Text>("move/bg/Text").setText(fmt::format("路途遥远是否立即传送？（{}秒）", time_));
}

void SpeedyMovePanel::checkRunning() {
    if (const ObjHuman* hero = GameScene::hero(); hero && hero->actionState.action != ACTION_RUN) hide();
}

void SpeedyMovePanel::fly() {
    hide();
    Msg::sceneFly();
}

} // namespace jade
