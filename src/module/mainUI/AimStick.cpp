/*
 * Follows one finger from press to release and turns its position into a knob offset, a cancel
 * flag and a marker for CrosshairArea. press claims the pointer and the slot, drag updates the
 * aim, and release applies the last position before finish lets both go. Events from other
 * pointers are ignored while one is held.
 */
#include "module/mainUI/AimStick.h"

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "module/joystick/Joystick.h"
#include "scene/CrosshairArea.h"
#include "utils/Timer.h"

namespace jade {

namespace {

constexpr float aimingRadius = 120, cancelRadius = 90;
/// A shorter press is a tap, which casts at the locked target.
constexpr double aimingDelay = 0.1;

} // namespace

void AimStick::Awake() {
    ring_ = find<Image>("skill/armbg");
    knob_ = ring_->find<Node>("arm");
    cancelMark_ = find<Node>("armCancel");
    setEnabled(true);
}

// A new shape of screen moves the slot, and the ring that is held on it goes along.
void AimStick::LateUpdate() {
    if (pointerId_ && slot_) keepOnSlot();
}

void AimStick::keepOnSlot() {
    armCenter_ = slot_->worldPosition();
    ring_->node().setWorldPosition(armCenter_);
}

void AimStick::OnDisable() {
    if (!pointerId_) return;
    finish();
    CrosshairArea::takeTargetPoint();
}

void AimStick::press(const Node& slot, std::int64_t skillId, const Pointer& pointer) {
    // The same finger may press again, which restarts the aim; a second finger is turned away.
    if (pointerId_ && pointerId_ != pointer.id) return;
    pointerId_ = pointer.id;
    startPointerDownTime_ = Timer::now();
    hasCrosshairArea_ = CrosshairArea::init(skillId);
    slot_ = slot;
    // drag measures from armCenter_, so the ring must be on the slot first.
    keepOnSlot();
    drag(pointer);
    ring_->SetActive(hasCrosshairArea_);
    cancelMark_->SetActive(hasCrosshairArea_);
}

void AimStick::drag(const Pointer& pointer) {
    if (pointerId_ != pointer.id) return;
    armOffset_ = moveKnob(*knob_, pointer.position - armCenter_, aimingRadius);
    cancelSkill_ = glm::distance(pointer.position, cancelMark_->worldPosition()) <= cancelRadius;
    ring_->setUrl(cancelSkill_ ? "UI/CrosshairArea/armbg2" : "UI/CrosshairArea/armbg");
    ring_->SetActive(hasCrosshairArea_ && hasLastedLongEnough());
    CrosshairArea::refresh(armOffset_, hasLastedLongEnough());
}

bool AimStick::release(const Pointer& pointer) {
    if (pointerId_ != pointer.id) return false;
    // The finger may have moved since the last drag, so the cancel test is made where it lifts: 90
    // units or less from the mark cancels. finish leaves cancelSkill_ alone for the return.
    drag(pointer);
    finish();
    return !cancelSkill_;
}

void AimStick::finish() {
    pointerId_.reset();
    slot_ = nullptr;
    cancelMark_->SetActive(false);
    ring_->SetActive(false);
    knob_->setPos(0, 0);
    CrosshairArea::finish(armOffset_);
}

bool AimStick::hasLastedLongEnough() const {
    return Timer::now() - startPointerDownTime_ > aimingDelay;
}

} // namespace jade
