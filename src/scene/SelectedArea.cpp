/*
 * Moves two reusable rings between scene objects: one follows the selected target, the other marks
 * a switch of attack mode. A switch fades its ring and a hint word in, and the end of that tween
 * starts the fade out. Both tweens go through fadeIn, which reads isHuman_ for the colour and the
 * word.
 */
#include "scene/SelectedArea.h"

#include "engine/render/WorldRenderer.h"
#include "manager/AudioManager.h"
#include "manager/UIManager.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// Just over the shadows.
constexpr int ringOrder = floorOrder + 2;
constexpr float modeRingScale = 1.5f;
constexpr double fadeTime = 0.5;

/// Hangs a ring under an object, making it first if need be.
void putUnder(Base& object, Ref<SpriteRenderer>& ring, std::string_view picture) {
    // The picture is set only on creation, so each ring must be used with the same one throughout.
    if (!ring) {
        ring = SpriteRenderer::create();
        ring->sortingOrder = ringOrder;
        ring->setUrl(picture);
    }
    object.addChild(*ring);
    ring->SetActive(true);
}

/// The word that flashes beside the attack button.
void setHintAlpha(bool forPlayers, float alpha) {
    const Node* button = UIManager::layer(UILayer::mainUILayer).find("MainUI(Clone)/skill/BaseAttack");
    if (button)
        button->find<Node>(forPlayers ? "BasicAttack_tip_up" : "BasicAttack_tip_down").setAlpha(alpha);
}

} // namespace

void SelectedArea::setSelected(Base* target) {
    SelectedArea& self = instance();
    self.currentTarget_ = target;
    if (target) return putUnder(*target, self.targetRing_, "UI/CrosshairArea/selected");
    if (!self.targetRing_) return;
    self.targetRing_->SetActive(false);
    // Detached as well as hidden, so the ring does not stay a child of an object that may be
    // reused.
    self.targetRing_->node().setParent(nullptr);
}

void SelectedArea::forget(const Base& object) {
    // Leaves the ring alone when something else is selected by now.
    if (currentTarget() == &object) setSelected(nullptr);
}

void SelectedArea::switchMode(bool isHuman) {
    isHuman_ = isHuman;
    // An earlier switch may still be fading in or out, and its word may be half lit.
    stopFading();
    // Without a hero there is no ring to place, but the word still flashes and the server is still
    // told.
    if (ObjHuman* hero = GameScene::hero()) {
        putUnder(*hero, modeRing_, "UI/CrosshairArea/selectArea");
        modeRing_->setScale(modeRingScale);
    }
    // Applied at once, so the ring does not appear with the colour and alpha of its last use.
    fadeIn(0);
    Tweener::add(fadeTime, {this, &SelectedArea::fadeIn}, {this, &SelectedArea::onFadedIn});
    AudioManager::playSystem("attackType");
    Msg::skillSwitchSelectTarget(isHuman);
}

void SelectedArea::destroy() {
    SelectedArea& self = instance();
    self.stopFading();
    self.currentTarget_ = nullptr;
    for (const Ref<SpriteRenderer>& ring : {self.targetRing_, self.modeRing_})
        if (ring) ring->node().destroy();
}

void SelectedArea::stopFading() {
    Tweener::remove({this, &SelectedArea::fadeIn});
    Tweener::remove({this, &SelectedArea::fadeOut});
    for (const bool forPlayers : {true, false}) setHintAlpha(forPlayers, 0);
}

void SelectedArea::fadeIn(float progress) {
    // Red stands for players and the default colour for monsters. After the fade out the ring
    // stays active, but with an alpha of 0.
    if (modeRing_) modeRing_->color = (isHuman_ ? Color{1, 0, 0} : Color()).withAlpha(progress);
    setHintAlpha(isHuman_, progress);
}

void SelectedArea::onFadedIn() {
    Tweener::add(fadeTime, {this, &SelectedArea::fadeOut});
}

} // namespace jade
