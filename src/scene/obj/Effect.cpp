/*
 * Runs an animation from the pool to its end. After popInstance and init, addAt or attachTo puts
 * it into the scene; onFrame then picks the advance for its kind, which moves it or ends it by the
 * time since startFrame_, and onLateUpdate chooses the picture. onFinish takes it out of the
 * scene, and onExitScene gives back its place in the budget.
 */
#include "scene/obj/Effect.h"

#include "Global.h"
#include "scene/GameScene.h"
#include "scene/obj/SceneSprite.h"

namespace jade {
namespace {

constexpr int effectAction = 1;

/// A flight without a speed is over at once; it would otherwise hold its place in the budget for good.
double flightSeconds(GroundPoint from, GroundPoint to, double speed) {
    // From (0, 0) to (300, 400) at speed 250 takes 2 seconds.
    return speed > 0 ? std::hypot(to.x - from.x, to.z - from.z) / speed : 0;
}

} // namespace

std::string effectPath(std::string_view effectId) {
    return effectId.empty() ? std::string() : fmt::format("Effect/{}", effectId);
}

std::string effectPath(std::int64_t effectId) {
    return fmt::format("Effect/{}", effectId);
}

Effect* Effect::popInstance(bool limit) {
    int& counted = Global::instance().scene->limitedEffects;
    // Only limited effects are counted and refused; without limit the budget never yields null.
    if (limit && counted >= budget) return nullptr;
    Effect& effect = PoolManager::take(TYPE_EFFECT);
    effect.limit_ = limit;
    counted += limit;
    return &effect;
}

void Effect::pushInstance() {
    PoolManager::push(TYPE_EFFECT, *this);
}

// Has to come before attachTo, as it sets checkTransparent back to true. Clearing totalTime_ keeps
// a reused object from flying for its last flight's time.
void Effect::init(std::string_view model, Tick startFrame, const Kind& kind) {
    kind_ = kind;
    startFrame_ = startFrame;
    totalTime_.reset();
    checkTransparent = true;
    sprite().load(model);
}

void Effect::addAt(double atX, double atZ) {
    x = atX;
    z = atZ;
    getScene().add(*this);
}

void Effect::attachTo(Base& carrier, float offsetY) {
    owner = carrier;
    sprite().offsetY = offsetY;
    checkTransparent = false; // Its position names no cell of the map.
    // The position is now relative to the carrier, so (0, 0) is the carrier's own spot.
    addAt(0, 0);
    carrier.addChild(*this);
}

void Effect::setFloor() {
    sprite().sortingOrder = floorOrder;
}

void Effect::turnTo(double vx, double vz) {
    // atan2 gives radians and the division makes degrees: the vector (0, 5) gives 90.
    setRotate(static_cast<float>(std::atan2(vz, vx)) / radiansPerDegree);
}

void Effect::onExitScene() {
    // limit_ counts as 1 or 0, and the exchange keeps a place from being given back twice.
    getScene().limitedEffects -= std::exchange(limit_, false);
    way = Way::Right;
    setRotate(0);
    sprite().sortingOrder = 0;
    sprite().offsetY = 0;
    // The base call returns the object to its pool, so the resets stand before it.
    Base::onExitScene();
}

void Effect::onFrame() {
    const double elapsed = getScene().secondsSince(startFrame_);
    std::visit([&](auto& kind) { advance(kind, elapsed); }, kind_);
}

void Effect::advance(const Show& show, double elapsed) {
    if (!show.isLoop && elapsed >= show.totalTime) onFinish();
}

void Effect::advance(Line& line, double elapsed) {
    // The aim is renewed every frame, at half the target's height. When the target is gone, the
    // last aim stays.
    if (const Base* target = getScene().find(line.targetId))
        line.to = {target->x, target->z + target->getHeight() / 2};
    // Measured once, so a moving target does not change the time of arrival. If 600 at speed 300
    // gives 2 seconds and the target moves off to 900, the effect is at 450 after 1 second.
    if (!totalTime_) totalTime_ = flightSeconds(line.from, line.to, line.speed);
    turnTo(line.to.x - x, line.to.z - z);
    fly(line.from, line.to, *totalTime_, elapsed);
}

void Effect::advance(const Projectile& projectile, double elapsed) {
    const auto& [speed, from, to] = projectile;
    fly(from, to, flightSeconds(from, to, speed), elapsed);
}

void Effect::fly(GroundPoint from, GroundPoint to, double seconds, double elapsed) {
    // A flight of zero seconds ends here, before anything is divided by it.
    if (elapsed >= seconds) return onFinish();
    x = std::lerp(from.x, to.x, elapsed / seconds);
    z = std::lerp(from.z, to.z, elapsed / seconds);
}

void Effect::onFinish() {
    getScene().del(*this);
}

void Effect::onLateUpdate() {
    const GameScene& scene = getScene();
    SceneSprite& part = sprite();
    part.onInView(scene.now());
    const SceneSprite::Clip clip = part.clip(effectAction);
    // Without frames, there is nothing to draw and the sprite stays hidden.
    part.setRenderEnabled(clip.frameCount > 0);
    if (clip.frameCount > 0) {
        const Show* show = std::get_if<Show>(&kind_);
        const int action = part.info->defalutAction.value_or(effectAction);
        // Only a Line sets totalTime_; the other kinds run for the clip's own seconds.
        const auto next = part.getNextFrame(show && show->isLoop, action, totalTime_.value_or(clip.seconds),
                                            scene.getRealtime(), secondsOf(startFrame_));
        // An attached effect faces the way its carrier does.
        part.show(action, FrameSprite::wayToResWay(static_cast<int>(owner ? owner->way : way)), next.frame);
    }
    if (checkTransparent) checkTransparentZone();
}

} // namespace jade
