/*
 * Centres the camera on a followed figure or a given point and holds it inside the map. lookAt
 * stores the target, and onFrame then passes the target's displayed place to moveTo, which does
 * the limiting. view and worldToScreenPoint read the camera as it stands, so they fit the current
 * frame only once onFrame has run.
 */
#include "scene/CameraCtrl.h"

#include "Config.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Camera.h"
#include "scene/MapManager.h"
#include "scene/obj/Base.h"

namespace jade {
namespace {

/// The camera looks at a figure's chest, not at its feet.
constexpr double lookAbove = 50;

/// Unlike std::clamp, this allows for a map that is smaller than the screen.
double keepInside(double center, double halfMap, double halfScreen) {
    // The map is centred on the origin: with halfMap 1000 and halfScreen 400 the centre may lie
    // between -600 and 600, so 900 becomes 600.
    const double low = halfScreen - halfMap, high = halfMap - halfScreen;
    return center < low ? low : std::min(center, high);
}

} // namespace

void CameraCtrl::lookAt(Base& target) {
    instance().target_ = target;
    target.updateDisplay();
    onFrame();
}

void CameraCtrl::moveTo(double x, double z) {
    const MapManager& map = MapManager::instance();
    // Until the map has a size there are no limits to keep to, so the camera stays put.
    if (map.mapWidth + map.mapHeight <= 0) return;
    Camera& camera = Camera::instance();
    const Vec2 halfScreen = Stage::instance().screenSize() / camera.zoom() / 2.f;
    camera.position = {keepInside(x, map.mapWidth, halfScreen.x), keepInside(z, map.mapHeight, halfScreen.y)};
}

void CameraCtrl::onFrame() {
    if (const Base* target = instance().target_.get()) moveTo(target->displayX, target->displayZ + lookAbove);
}

CameraCtrl::View CameraCtrl::view() {
    return {Camera::instance().position};
}

Vec2 CameraCtrl::worldToScreenPoint(double x, double z) {
    return Camera::instance().worldToScreen({x, z});
}

void CameraCtrl::cameraGray(bool state) {
    if (Config::instance().PLATFORM != Platform::Ios) Camera::instance().grey = state;
}

bool CameraCtrl::cameraGrayState() {
    return Camera::instance().grey;
}

} // namespace jade
