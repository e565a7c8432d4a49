// Where a node is and how large. Both are worked out when asked for, and kept until something above changes.

#include "engine/nodes/Node.h"

#include <cmath>

namespace jade {

void Node::setAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) markMoved();
}

void Node::setRotate(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) markMoved();
}

void Node::setScale(float x, float y) {
    if (std::exchange(scale_, {x, y}) != Vec2(x, y)) markMoved();
}

void Node::setWorldPosition(Vec2 position) {
    // The parent's pivot is the origin of its local space, so `toLocal` yields exactly what
    // `setPos` takes; at the top of the tree the two spaces coincide.
    setPos(parent_ ? parent_->toLocal(position) : position);
}

void Node::setSize(Vec2 size) {
    setSizeDelta(size - anchorSpan());
}

void Node::setSize(Axis axis, float length) {
    Vec2 delta = sizeDelta_;
    // The reverse of the sum in `resolve`: with anchors 0 and 1 in a parent 400 wide the span is
    // 400, so a length of 300 stores -100.
    delta[axis] = length - anchorSpan()[axis];
    setSizeDelta(delta);
}

void Node::setSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) markResized();
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    markResized();
}

void Node::stretchOverParent() {
    setAnchors(Vec2(0), Vec2(1));
    setSizeDelta(Vec2(0));
    setAnchoredPosition(Vec2(0));
}

void Node::setPivot(Vec2 pivot) {
    // The size stays, but the rectangle shifts about the pivot, and with it the anchor points of
    // the children.
    if (std::exchange(pivot_, pivot) != pivot) markResized();
}

Rect Node::rect() const {
    const Vec2 size = getSize();
    // Local space has its origin at the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Vec2 min = -size * pivot_;
    return {min, min + size};
}

Vec2 Node::anchorPoint() const {
    return parent_ ? parent_->rect().at(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2(0);
}

Vec2 Node::anchorSpan() const {
    return parent_ ? parent_->getSize() * (anchorMax_ - anchorMin_) : Vec2(0);
}

void Node::resolve() const {
    Affine local{{scale_.x, 0}, {0, scale_.y}, getPos()};
    if (rotation_ != 0) {
        Vec2 turn(std::cos(rotation_ * radiansPerDegree), std::sin(rotation_ * radiansPerDegree));
        // In floats the cosine of 90 degrees comes out slightly off zero, which would tilt the
        // axes a little.
        if (std::fmod(rotation_, 90.f) == 0)
            turn = {std::round(turn.x), std::round(turn.y)}; // Exactly upright.
        local.xAxis = turn * scale_.x;
        local.yAxis = Vec2(-turn.y, turn.x) * scale_.y;
    }
    // Asking the parent resolves it first, so a node that is up to date has only up-to-date nodes
    // above it. `markMoved` relies on that.
    resolved_ = {parent_ ? parent_->toWorld() * local : local, sizeDelta_ + anchorSpan()};
    moved_ = false;
}

void Node::markMoved() {
    // Below a stale node everything is stale already, so the walk can stop here.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->markMoved();
}

void Node::markResized() {
    markMoved();
    invalidateLayout();
    // Children that do not stretch keep their size; `markMoved` has dealt with their place.
    for (const auto& child : children_)
        if (child->stretches(Horizontal) || child->stretches(Vertical)) child->markResized();
}

void Node::invalidateLayout() {
    for (Node* node = this; node; node = node->parent_) node->needsLayout_ = true;
}

} // namespace jade
