#include "module/minMap/NowPositionView.h"

#include "component/Widgets.h"
#include "engine/core/Clock.h"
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
constexpr std::int64_t minute = 60;
/// Past the turn of the minute, so that the frame that writes the clock is sure to be in the new one.
constexpr double pastTheTurn = 0.05;
} // namespace

void NowPositionView::onInit() {
    find<Button>("openMapBtn").setClick([] { MapPanel::instance().show(); });
    startClock();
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

/// Writes the device's time, and comes again when its minute turns: a clock rewritten every 60 s from the
/// moment the HUD was built would read a minute behind for most of each minute.
void NowPositionView::startClock() {
    find<Text>("clock").setText(LocalTime::now().format("%H:%M"));
    const double intoMinute = std::fmod(Clock::instance().unixTime(), static_cast<double>(minute));
    Timer::once({this, &NowPositionView::startClock}, static_cast<double>(minute) - intoMinute + pastTheTurn);
}

} // namespace jade
