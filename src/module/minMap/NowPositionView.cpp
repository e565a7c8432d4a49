#include "module/minMap/NowPositionView.h"

#include "component/Widgets.h"
#include "module/minMap/MapPanel.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "utils/LocalTime.h"
#include "utils/Text.h"
#include "utils/Timer.h"

#include <cmath>

namespace jade {

namespace {
constexpr double clockSeconds = 60;
} // namespace

void NowPositionView::onInit() {
    find<Button>("openMapBtn").setClick([] { MapPanel::instance().show(); });
    startClock();
    Timer::add({this, &NowPositionView::startClock}, clockSeconds);
}

void NowPositionView::updateMapName() {
    find<Text>("mapName").setText(MapManager::instance().mapName);
    if (!MapPanel::visible()) return;
    MapPanel::instance().updateMapName();
    MapPanel::instance().updteMapImg();
}

void NowPositionView::updateRolePos() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    const auto scene = MapManager::getMapConfig(MapManager::instance().getMapId());
    const bool isSafe = (scene && !scene->canPK) || hero->isShelter.value_or(false);
    const std::string zone = isSafe ? colored("(安全区)", "00ff00ff") : colored("(战斗区)", "ff0000ff");
    find<Text>("position").setText(fmt::format("{}{},{}", zone, floored(hero->x), floored(hero->z)));
}

void NowPositionView::startClock() {
    find<Text>("clock").setText(LocalTime::now().format("%H:%M"));
}

} // namespace jade
