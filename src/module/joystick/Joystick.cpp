/*
 * Turns pointer events on the stick into knob movement and reports. A press fixes the centre, a
 * drag reports at once and stores the position, and Update repeats it each frame until release or
 * disabling clears it.
 */
#include "module/joystick/Joystick.h"

#include "engine/ui/Eventer.h"

namespace jade {

namespace {
constexpr float knobRadius = 85;
} // namespace

Vec2 moveKnob(Node& knob, Vec2 offset, float radius) {
    // With a radius of 85, an offset of (170, 0) becomes (85, 0) and the result is (1, 0).
    if (const float distance = glm::length(offset); distance > radius) offset *= radius / distance;
    knob.setPos(offset);
    return offset / radius;
}

void Joystick::init(Callback<Vec2> changeCall, Callback<> endDragCall) {
    changeCall_ = std::move(changeCall);
    endDragCall_ = std::move(endDragCall);
    knob_ = find<Node>("container/pole");
    Eventer::add(node(), Eventer::PointerDown, {this, &Joystick::onPress});
    Eventer::add(node(), Eventer::Drag, {this, &Joystick::onDrag});
    Eventer::add(node(), Eventer::PointerUp, {this, &Joystick::onRelease});
    setEnabled(true);
}

void Joystick::Update() {
    if (position_) changeCall_.callInPlace(*position_);
}

void Joystick::onPress() {
    centre();
    // Measured only after centring, or a displaced knob would shift the origin.
    middle_ = knob_->worldPosition();
}

void Joystick::onDrag(const Pointer& pointer) {
    position_ = moveKnob(*knob_, pointer.position - middle_, knobRadius);
    changeCall_(*position_);
}

void Joystick::onRelease(const Pointer& pointer) {
    onDrag(pointer);
    // Clears the position first, so it is already absent when the end callback runs.
    centre();
    endDragCall_();
}

void Joystick::centre() {
    position_.reset();
    knob_->setPos(0, 0);
}

} // namespace jade
