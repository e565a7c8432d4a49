/*
 * Places an object's node, dresses it in sprite layers and colours them by its state.
 * onTransformChange moves the node when position or way has changed; onInView does the work of
 * being seen and tells the derived kind when it appears. Buffs and the map's see-through cells
 * both end in refreshState, which works out the colours. onExitScene undoes this use and hands the
 * object to its pool, so a field left set there reaches the next user.
 */
#include "scene/obj/Base.h"

#include "Global.h"
#include "common/GroundGrid.h"
#include "manager/AtlasManager.h"
#include "module/nameBar/OtherNameBar.h"
#include "scene/GameScene.h"
#include "scene/SelectedArea.h"
#include "scene/obj/Effect.h"
#include "scene/obj/SceneSprite.h"
#include "store/SystemSetManager.h"

namespace jade {
namespace {

/// What stands further up the map lies lower, and is covered by what stands in front of it.
constexpr double groundPerHeight = -9000;
constexpr int buffZindex = 20;
constexpr float fadedAlpha = 0.5f;
constexpr double tapSlackBelow = 0.2;
constexpr float aoeAreaSize = 512;

Color tintOf(aoi::Toxic toxic) {
    switch (toxic) {
    case aoi::Toxic::Green: return {0, 1, 0};
    case aoi::Toxic::Red: return {1, 0, 0};
    default: return {};
    }
}

bool isShielded(PartType type) {
    return (type == PART_WING && SystemSetManager::getShieldWings() == 1) ||
           (type == PART_BODY && SystemSetManager::getShieldClothes() == 1);
}

} // namespace

GameScene& Base::getScene() const {
    if (!scene_) scene_ = Global::instance().scene;
    return *scene_;
}

void Base::onExitScene() {
    SelectedArea::forget(*this);
    visible = hasAppeared_ = false;
    onDisappear();
    removeAttachedEffects();
    removeAoeArea();
    resetParts();
    stateToxic_ = aoi::Toxic::None;
    // zoneCell_ keeps its value, so isZoneKnown_ has to fall here: a next use starting in the same
    // cell would otherwise skip the lookup.
    stateHide_ = isTransparent_ = isZoneKnown_ = isCull = false;
    id = 0;
    x = z = displayX = displayZ = 0;
    owner = nullptr;
    // Comes last, because the pool may hand the object out again from here on.
    pushInstance();
}

// Place

void Base::onTransformChange() {
    if (x != displayX || z != displayZ || way != displayWay_) updateDisplay();
}

void Base::updateDisplay() {
    displayX = x;
    displayZ = z;
    displayWay_ = way;
    // Looking the ground up is dear in a crowd, and a figure mostly stays in its cell from frame to frame.
    const std::int64_t cell = GroundGrid::keyOf(GroundGrid::cellOf(x), GroundGrid::cellOf(z));
    // In a new cell the old see-through answer no longer holds, and checkTransparentZone has to
    // ask the map again.
    if (std::exchange(zoneCell_, cell) != cell) isZoneKnown_ = false;
    setPos(static_cast<float>(x), static_cast<float>(z));
    // Ground z 4500 gives height -0.5.
    node().setHeight(static_cast<float>(z / groundPerHeight));
    onDepth();
}

float Base::calcOffsetY(int zindex, bool alwaysInFront) const {
    return static_cast<float>(facesAway(way) && !alwaysInFront ? -zindex : zindex) * layerStep;
}

// The box stands on the ground point: a body 80 wide and 120 high at (100, 50) is hit from x 60 to
// 140 and z 49.8 to 170. Without a body layer nothing is hit.
bool Base::checkHit(GroundPoint point) const {
    const SceneSprite* body = part(PART_BODY);
    return body && std::abs(point.x - displayX) <= body->sourceWidth / 2 &&
           point.z >= displayZ - tapSlackBelow && point.z <= displayZ + body->sourceHeight;
}

// View

void Base::onInView() {
    onLateUpdate();
    // onBeHit clears visible alone, so onAppear can run again without an onDisappear between, and
    // overrides must bear that. hasAppeared_ stays set, so leaving right after a hit still calls
    // onDisappear.
    if (!std::exchange(visible, true)) {
        hasAppeared_ = true;
        onAppear();
    }
    // Follows onAppear, so that a bar taken there is updated in the same frame.
    if (nameBar) nameBar->update(*this);
}

void Base::onOutView() {
    visible = false;
    if (std::exchange(hasAppeared_, false)) onDisappear();
}

void Base::onDisappear() {
    // Emptying the field makes a second call harmless, as when the object leaves first the view
    // and then the scene.
    if (const Ref<NameBarBase> bar = std::exchange(nameBar, nullptr)) bar->pushInstance();
}

void Base::showPlainName(std::optional<Color> color) {
    if (nameBar) return;
    OtherNameBar* bar = OtherNameBar::popInstance();
    nameBar = bar;
    if (bar) bar->init(*this, color);
}

// Layers

SceneSprite* Base::part(PartType type) const {
    return parts_[type].get();
}

SceneSprite& Base::getPart(PartType type) {
    // A layer is made at first need and stays with the pooled object. It is stored before
    // refreshState runs, which finds layers through parts_.
    if (!parts_[type]) {
        parts_[type] = node().addComponent<SceneSprite>();
        if (type == PART_SHADOW) parts_[type]->sortingOrder = floorOrder;
        onDepth();
        refreshState();
    }
    return *parts_[type];
}

void Base::setBodyDefault(std::string_view res) {
    defalutModelInfo_ = AtlasManager::load(res);
}

void Base::setPart(PartType type, std::string_view res) {
    // Clearing a layer that was never made must not make one.
    if (res.empty() && !parts_[type]) return;
    SceneSprite& sprite = getPart(type);
    sprite.setDrawScale(scale_);
    sprite.needOffset = type == PART_WEAPON && isFemale();
    if (isCull || isShielded(type))
        sprite.stop();
    else
        sprite.play();
    // refreshParts passes each layer's own path, so it plays or stops the layers without loading
    // anything.
    if (res != sprite.res) sprite.load(res, type == PART_BODY && !res.empty() ? defalutModelInfo_ : nullptr);
}

void Base::refreshParts() {
    for (const PartType type : {PART_SHADOW, PART_WING, PART_BODY, PART_WEAPON})
        if (const SceneSprite* sprite = part(type)) setPart(type, sprite->res);
}

void Base::setCull(bool cull) {
    // Set first, because refreshParts goes through setPart, which reads it.
    isCull = cull;
    SetActive(!cull);
    refreshParts();
}

void Base::resetParts() {
    for (const Ref<SceneSprite>& sprite : parts_)
        if (sprite) sprite->reset();
}

std::vector<std::string> Base::partSheets() const {
    std::vector<std::string> sheets;
    for (const Ref<SceneSprite>& sprite : parts_)
        if (sprite && !sprite->res.empty()) sheets.push_back(sprite->res);
    return sheets;
}

SpriteRenderer& Base::addPicture(std::string pictureName) {
    return node().createChild(std::move(pictureName)).addComponent<SpriteRenderer>();
}

void Base::addShadow() {
    if (shadow_) return;
    shadow_ = addPicture("shadow");
    shadow_->sortingOrder = floorOrder;
    shadow_->setUrl("Model/Shadow/shadow");
}

void Base::addAoeArea(float size) {
    if (!spriteAoe_) {
        spriteAoe_ = addPicture("aoeArea");
        spriteAoe_->sortingOrder = floorOrder;
        spriteAoe_->color = {1, 0, 0};
        spriteAoe_->setUrl("UI/CrosshairArea/area");
    }
    spriteAoe_->setScale(size / aoeAreaSize);
}

void Base::removeAoeArea() {
    if (spriteAoe_) spriteAoe_->node().destroy();
}

// Buffs and colours

void Base::setBuffEffectList(const aoi::BuffBlock& buffs) {
    GameScene& scene = getScene();
    // Works by difference, so that a lasting aura does not start over: with 1 and 2 shown and 2
    // and 3 wanted, 1 goes, 2 plays on and 3 is added. An id listed twice is found in effectList_
    // the second time.
    std::erase_if(effectList_, [&](const BuffEffect& shown) {
        if (std::ranges::count(buffs.effects, shown.id) > 0) return false;
        scene.del(*shown.effect);
        return true;
    });
    for (const std::int64_t effectId : buffs.effects) {
        if (std::ranges::count(effectList_, effectId, &BuffEffect::id) > 0) continue;
        Effect& effect = *Effect::popInstance();
        effect.init(effectPath(effectId), scene.currentTick(), Effect::Show::looping());
        effect.attachTo(*this, calcOffsetY(buffZindex, true));
        effectList_.push_back({effectId, effect});
    }

    if (stateToxic_ == buffs.toxic && stateHide_ == buffs.isHidden) return;
    stateToxic_ = buffs.toxic;
    stateHide_ = buffs.isHidden;
    refreshState();
}

/// Not only the buffs: a flash that is still playing would otherwise ride along into the object's next use.
void Base::removeAttachedEffects() {
    // Buff effects are also children, through attachTo, so the loop finds them without this list.
    effectList_.clear();
    for (const Node* child : node().children())
        if (auto* effect = child->getComponent<Effect>()) getScene().del(*effect);
}

// The flag falls when the cell changes, so calling this every frame costs one map lookup per cell,
// and a repaint only when the answer differs.
void Base::checkTransparentZone() {
    if (std::exchange(isZoneKnown_, true)) return;
    const bool isTransparent = getScene().mark().isTransparent(displayX, displayZ);
    if (std::exchange(isTransparent_, isTransparent) != isTransparent) refreshState();
}

// Stealth and a see-through cell together still give alpha 0.5, not 0.25. Shadow and buff effects
// fade but take no tint. Frozen has no tint of its own and goes to setColor as the second
// argument.
void Base::refreshState() {
    const Color plain = Color().withAlpha(isTransparent_ || stateHide_ ? fadedAlpha : 1);
    for (const BuffEffect& buff : effectList_) buff.effect->sprite().setColor(plain);
    if (SceneSprite* shadow = part(PART_SHADOW)) shadow->setColor(plain);
    for (const PartType type : {PART_WING, PART_BODY, PART_WEAPON})
        if (SceneSprite* sprite = part(type))
            sprite->setColor(tintOf(stateToxic_) * plain, stateToxic_ == aoi::Toxic::Frozen);
}

} // namespace jade
