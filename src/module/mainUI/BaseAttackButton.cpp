/*
 * Tells a tap from a vertical swipe when the finger lifts, and either sends the main attack or
 * picks a target and nudges the button.
 */
#include "module/mainUI/BaseAttackButton.h"

#include "component/UISprite.h"
#include "engine/ui/Eventer.h"
#include "module/mainUI/Steering.h"
#include "scene/GameInput.h"
#include "scene/SelectedArea.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

#include <cmath>

namespace jade {

namespace {

constexpr float swipeDistance = 22;
/// In units along both axes, and in degrees.
constexpr float nudgeReach = 22;
/// There and back.
constexpr double nudgeSeconds = 0.2;

} // namespace

void BaseAttackButton::Awake() {
    // Each nudge is placed relative to this spot, so repeated swipes cannot make the button drift.
    home_ = node().anchoredPosition();
    find<Node>("BasicAttack_tip_up").setAlpha(0);
    find<Node>("BasicAttack_tip_down").setAlpha(0);
    Eventer::add(node(), Eventer::PointerUp, {this, &BaseAttackButton::onRelease});
}

void BaseAttackButton::onRelease(const Pointer& pointer) {
    Steering::guardGroundTaps();
    const float rise = pointer.travel().y;
    // A rise of 22 either way still strikes; 23 selects a player and -23 a monster.
    if (std::abs(rise) <= swipeDistance) {
        onMainSkill();
        UISprite& flash = UISprite::playOn(node(), "UI/Effect/10020", 0.3, true);
        flash.setPos(-12, 4);
        flash.setScale(1.5f);
        return;
    }
    if (rise > 0)
        SelectedArea::selectHuman();
    else
        SelectedArea::selectMonster();
    Tweener::add(nudgeSeconds, {this, &BaseAttackButton::nudge, std::copysign(1.0f, rise)});
}

void BaseAttackButton::onMainSkill() {
    if (!Steering::passesDoublePressGuard(lastAttackTime_)) return;
    Msg::skillUseMain();
    GameInput::instance().onUseSkill();
}

void BaseAttackButton::nudge(float way, float progress) {
    // The reach climbs until halfway and falls back: 11 at progress 0.25, 22 at 0.5 and 0 at 1, so
    // the button ends at home_.
    const float reach = way * nudgeReach * (1 - std::abs(2 * progress - 1));
    node().setAnchoredPosition(home_ + Vec2(reach));
    setRotate(-reach);
}

} // namespace jade
