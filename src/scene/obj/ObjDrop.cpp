/*
 * Shows a dropped item as an icon with a shadow, and with a glow if its row names one. The glow is
 * a scene object of its own: onEnterScene adds it and onExitScene has to remove it, since a loop
 * does not end by itself.
 */
#include "scene/obj/ObjDrop.h"

#include "scene/GameScene.h"
#include "scene/obj/Effect.h"
#include "scene/obj/SceneSprite.h"
#include "store/BagManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr float iconScale = 0.6f;
constexpr Vec2 shadowOffset{2, -3};
constexpr Color shadowColor{0, 0, 0, 0.45f};
constexpr double dropHeight = 8;
constexpr double tapReach = 40;

} // namespace

ObjDrop& ObjDrop::popInstance() {
    return PoolManager::take(TYPE_OBJ_DROP);
}

void ObjDrop::pushInstance() {
    PoolManager::push(TYPE_OBJ_DROP, *this);
}

void ObjDrop::Awake() {
    iconShadow_ = addPicture("shadow");
    iconShadow_->color = shadowColor;
    iconShadow_->setPos(shadowOffset);
    iconShadow_->setScale(iconScale);
    icon_ = addPicture("icon");
    // One step in front of the shadow, which lies at the same spot.
    icon_->offsetY = layerStep;
    icon_->setScale(iconScale);
}

void ObjDrop::init(const ItemRow& item) {
    name = item.name;
    dropEffectId_ = item.dropEffect;
    for (SpriteRenderer* picture : {icon_.get(), iconShadow_.get()}) {
        // Set both ways, because a pooled object may come from an item with an icon to one
        // without.
        picture->setEnabled(!item.dropIcon.empty());
        if (picture->enabled()) picture->setUrl("UI/Icon/Items/" + item.dropIcon);
    }
}

void ObjDrop::onEnterScene() {
    if (dropEffectId_.empty()) return;
    dropEffect_ = Effect::popInstance();
    dropEffect_->init(effectPath(dropEffectId_), 0, Effect::Show::looping());
    // Uses the drop's position as it is on entry, so x and z must be set before that.
    dropEffect_->addAt(x, z);
}

void ObjDrop::onExitScene() {
    // Done before the base call, which returns this object to its pool.
    if (const Ref<Effect> glow = std::exchange(dropEffect_, nullptr)) getScene().del(*glow);
    Base::onExitScene();
}

void ObjDrop::onAppear() {
    showPlainName(BagManager::getItemColor(itemId).color);
}

// An item shown by its glow alone takes the glow's height, or 8 while that has none.
double ObjDrop::getHeight() const {
    if (icon_->enabled() || !dropEffect_) return dropHeight;
    return dropEffect_->sprite().viewHeight.value_or(dropHeight);
}

bool ObjDrop::checkHit(GroundPoint point) const {
    // A square 80 across, centred on the item: at x 100 it reaches from 60 to 140.
    return std::abs(point.x - displayX) <= tapReach && std::abs(point.z - displayZ) <= tapReach;
}

void ObjDrop::onInteraction() {
    Msg::sceneClick(id);
}

} // namespace jade
