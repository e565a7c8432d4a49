/*
 * Gives acting objects their health, drawing order and speech bubbles. The action state decides
 * where the object is, and its shown action and way decide how wings, body and weapon are layered.
 * Leaving the scene resets state and way for the next use.
 */
#include "common/obj/Obj.h"

#include "module/bubble/BubbleBox.h"
#include "module/nameBar/NameBarBase.h"
#include "scene/GameScene.h"
#include "scene/action/BaseAction.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/SceneSprite.h"

namespace jade {
namespace {

constexpr double earshot = 350;

/// In steps: the wings, the body and the weapon.
std::array<float, 3> layering(Way way, Action action) {
    switch (way) {
    case Way::Up: return {-1, -2, -3};
    case Way::UpLeft:
    case Way::UpRight: return {-1, -3, -2};
    case Way::Left:
    case Way::Right:
        if (action == ACTION_STAND || action == ACTION_RUN) return {2, 1, 3};
        return {-2, -1, 3};
    default: return {1, 2, 3};
    }
}

} // namespace

void Obj::onExitScene() {
    actionState.reset();
    way = Way::UpLeft;
    Base::onExitScene();
}

void Obj::setHp(std::int64_t value) {
    hp_ = value;
    if (nameBar) nameBar->setHp(fillOf(value, maxHp));
}

double Obj::fillOf(std::int64_t value, std::int64_t maximum) {
    // The share is not capped: 150 of 100 gives 1.5.
    return maximum > 0 ? static_cast<double>(value) / static_cast<double>(maximum) : 0;
}

void Obj::onLateUpdate() {
    checkTransparentZone();
    if (actionHandler) actionHandler->transition(*this);
}

void Obj::onDisappear() {
    Base::onDisappear();
    // The member is emptied before the bubble is handed back, and the local reference holds it
    // until that call is done.
    if (const Ref<BubbleBox> shown = std::exchange(bubble, nullptr)) shown->pushInstance();
}

void Obj::onDepth() {
    // Goes by the shown action, so a follow-up animation is layered as itself.
    const std::array<float, 3> steps = layering(way, actionState.shownAction());
    // The index relies on wing, body and weapon having consecutive values in that order.
    for (const PartType type : {PART_WING, PART_BODY, PART_WEAPON})
        if (SceneSprite* sprite = part(type)) sprite->offsetY = steps[type - PART_WING] * layerStep;
}

void Obj::updateBubble() {
    // Distance matters only for a new bubble. One already shown is updated even when the hero has
    // moved off.
    if (!bubble && isNearHero(earshot)) bubble = BubbleBox::checkTip(*this);
    if (bubble) bubble->update(*this);
}

bool Obj::isNearHero(double distance) const {
    const ObjHuman* hero = getScene().drawnHero();
    // Squares are compared, which saves the root. At 350, offsets of 210 and 280 lie exactly on
    // the limit and do not count as near.
    return hero && (hero->x - x) * (hero->x - x) + (hero->z - z) * (hero->z - z) < distance * distance;
}

} // namespace jade
