/*
 * Shows a picture on the ground and reports a tap on it with the object's id. Awake makes the
 * picture, so it must have run before init.
 */
#include "scene/obj/ObjCollect.h"

#include "engine/render/WorldRenderer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// What can be tapped until the picture is there.
constexpr Vec2 unloadedSize{80, 80};

} // namespace

ObjCollect& ObjCollect::popInstance() {
    return PoolManager::take(TYPE_OBJ_COLLECT);
}

void ObjCollect::pushInstance() {
    PoolManager::push(TYPE_OBJ_COLLECT, *this);
}

void ObjCollect::Awake() {
    icon_ = addPicture("icon");
}

void ObjCollect::init(std::string_view res) {
    icon_->setUrl(res);
}

bool ObjCollect::checkHit(GroundPoint point) const {
    // Until the picture is there, taps count up to 40 from the centre each way.
    const Vec2 size = icon_->isBound() && icon_->sprite() ? icon_->sprite()->nativeSize() : unloadedSize;
    return std::abs(point.x - displayX) <= size.x / 2 && std::abs(point.z - displayZ) <= size.y / 2;
}

void ObjCollect::onInteraction() {
    Msg::sceneClick(id);
}

} // namespace jade
