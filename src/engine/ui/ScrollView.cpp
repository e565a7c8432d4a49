/*
 * Scrolls a content node by changing its anchored position, and keeps the scrollbars in step.
 * travel() derives the limits from the present sizes, so the layout has to be up to date before it
 * is asked. Wheel and drag events move the content at once, and a drag also adds up its movement
 * for the frame. LateUpdate turns that sum into speed, or coasts and springs back when no drag is
 * on, then updates the bars and reports a change. A dragged bar comes back through
 * setNormalizedPosition, within the same limits.
 */
#include "engine/ui/ScrollView.h"

#include "engine/nodes/Stage.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace jade {
namespace {

using enum PointerEventType;

constexpr float unitsPerNotch = 60;
constexpr float speedLeftAfterASecond = 0.135f;
constexpr float slowestSpeed = 8;
constexpr float springRate = 14;
constexpr float givePastTheEnd = 0.35f;
constexpr float shortestHandle = 0.12f;

} // namespace

// Content that is smaller than the viewport has one place: at the edge that its pivot names.
ScrollView::Travel ScrollView::travel(Axis axis) const {
    const Node& moved = content();
    const Rect view = viewport().rect();
    const float scale = std::abs(moved.getScale()[axis]);
    const float length = std::max(moved.getSize()[axis] * scale, view.size()[axis]);
    // The gap between the two kinds of position. Taking it off below gives anchored positions,
    // which moveContent expects.
    const float anchor = moved.getPos()[axis] - moved.anchoredPosition()[axis];
    const float atLowEdge = view.min[axis] + length * moved.pivot()[axis] - anchor;
    // With a view from 0 to 100, a length of 300, pivot 1 and anchor 100, the low edges meet at
    // 200 and the high edges at 0.
    return {atLowEdge, atLowEdge - (length - view.size()[axis])};
}

Vec2 ScrollView::normalizedPosition() const {
    // An axis without travel keeps these values, left and top, and is spared a division by zero.
    Vec2 normalized(0, 1);
    for (const Axis axis : {Horizontal, Vertical})
        if (const Travel range = travel(axis); range.length() > 0)
            normalized[axis] = (range.atLowEdge - content().anchoredPosition()[axis]) / range.length();
    return normalized;
}

void ScrollView::setNormalizedPosition(Axis axis, float position) {
    layOut(node());
    const Travel range = travel(axis);
    velocity_[axis] = 0;
    moveContent(axis, range.hold(range.atLowEdge - range.length() * position));
}

void ScrollView::reveal(const Node& item) {
    layOut(node());
    stopMovement();
    const Rect view = viewport().rect();
    const Rect wanted = (viewport().toWorld().inverse() * item.toWorld()).bounds(item.rect());
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!scrolls[axis]) continue;
        // In a view from 0 to 100, an item at -30 to 10 shifts by 30 and one at 120 to 150 by -50.
        // An item longer than the view that sticks out at both ends gets its high edge aligned.
        const float shift =
            std::min(std::max(view.min[axis] - wanted.min[axis], 0.f), view.max[axis] - wanted.max[axis]);
        moveContent(axis, travel(axis).hold(content().anchoredPosition()[axis] + shift));
    }
}

float ScrollView::visibleShare(Axis axis) const {
    const float view = viewport().getSize()[axis];
    const float hidden = travel(axis).length();
    return hidden > 0.5f ? view / (view + hidden) : 1;
}

void ScrollView::moveContent(Axis axis, float position) {
    Vec2 anchored = content().anchoredPosition();
    anchored[axis] = position;
    content().setAnchoredPosition(anchored);
}

// A drag across the view's direction is left to a view around this one.
bool ScrollView::wants(PointerEventType type, const Pointer& pointer) const {
    if (type == Scroll || type == InitializePotentialDrag) return true;
    if (type != BeginDrag && type != Drag && type != EndDrag) return false;
    // On an exact diagonal each part is about 0.71 of the whole travel, so a diagonal as long as
    // the threshold still counts as along the axis. Once dragging_ is set, the direction no longer
    // matters.
    const auto runsAlong = [&](Axis axis) {
        return scrolls[axis] && std::abs(pointer.travel()[axis]) >= Pointer::dragThreshold * 0.7f;
    };
    return dragging_ || runsAlong(Horizontal) || runsAlong(Vertical);
}

void ScrollView::onPointer(PointerEventType type, const Pointer& pointer) {
    if (type == Drag) return drag(viewport().toWorld().inverse().direction(pointer.delta));
    if (type == BeginDrag || type == EndDrag) {
        dragging_ = type == BeginDrag;
        return;
    }
    // InitializePotentialDrag gets here as well as Scroll, so it halts content that is still
    // coasting.
    stopMovement();
    if (type == Scroll) {
        const Axis axis = scrolls[Vertical] ? Vertical : Horizontal;
        const float notches = axis == Vertical ? -pointer.delta.y : pointer.delta.y - pointer.delta.x;
        if (scrolls[axis])
            moveContent(axis,
                        travel(axis).hold(content().anchoredPosition()[axis] + notches * unitsPerNotch));
    }
}

void ScrollView::drag(Vec2 delta) {
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!scrolls[axis]) continue;
        const Travel range = travel(axis);
        // Where the content would be if nothing held it back.
        const float position = content().anchoredPosition()[axis];
        // Undoes the resistance before adding the new movement, so that it is not applied twice.
        // With the end at 200 and the content at 207, the free position is 220; a delta of 10
        // makes it 230, which is shown at 210.5.
        const float free =
            range.hold(position) + (position - range.hold(position)) / givePastTheEnd + delta[axis];
        moveContent(axis, std::lerp(range.hold(free), free, givePastTheEnd));
        draggedThisFrame_[axis] += delta[axis];
    }
}

void ScrollView::coast(Axis axis, float seconds) {
    const Travel range = travel(axis);
    float position = content().anchoredPosition()[axis];
    float& speed = velocity_[axis];
    // Past an end the spring takes over from inertia. The last half unit is closed in one step,
    // since the exponential alone would only creep towards the end.
    if (const float past = position - range.hold(position); past != 0) {
        speed = 0;
        position =
            range.hold(position) + (std::abs(past) < 0.5f ? 0 : past * std::exp(-springRate * seconds));
    } else {
        // The power of the elapsed time makes the slowdown independent of the frame rate: 1000
        // units per second fall to 135 after one second, however many frames that took.
        speed *= std::pow(speedLeftAfterASecond, seconds);
        if (!inertia || std::abs(speed) < slowestSpeed) speed = 0;
        position += speed * seconds;
    }
    moveContent(axis, position);
}

void ScrollView::LateUpdate() {
    layOut(node());
    const auto seconds = static_cast<float>(Stage::instance().deltaTime());
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!scrolls[axis] || seconds <= 0) continue;
        // Blends towards the speed of this frame, by a third at 60 frames per second. A pointer
        // that rests before release adds zeros, so the content does not fly off.
        if (dragging_)
            velocity_[axis] =
                std::lerp(velocity_[axis], dragged[axis] / seconds, std::min(seconds * 20, 1.f));
        else
            coast(axis, seconds);
    }

    for (const auto& child : node().childNodes())
        if (auto* bar = child->getComponent<Scrollbar>()) bar->follow(*this);
    const Vec2 position = content().anchoredPosition();
    // Not a place on screen: it packs position and size into one value, so that a change of either
    // is noticed.
    const Rect place{position, position + content().getSize()};
    if (std::exchange(reported_, place) != place) onValueChanged(normalizedPosition());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    stopMovement();
}

void Scrollbar::follow(const ScrollView& view) {
    share_ = std::max(view.visibleShare(axis), shortestHandle);
    Node& handle = find<Node>("Handle");
    handle.SetActive(share_ < 1);
    Vec2 min(0), max(1);
    // The position leaves 0 to 1 while the content is past an end, hence the clamp. A share of
    // 0.25 at position 0.5 puts the handle from 0.375 to 0.625.
    min[axis] = std::clamp(view.normalizedPosition()[axis], 0.f, 1.f) * (1 - share_);
    max[axis] = min[axis] + share_;
    handle.setAnchors(min, max);
}

bool Scrollbar::wants(PointerEventType type, const Pointer&) const {
    return type == Drag && share_ < 1;
}

void Scrollbar::onPointer(PointerEventType, const Pointer& pointer) {
    auto* view = node().getComponentInParents<ScrollView>();
    // The handle's free path. On a bar 200 long with a share of 0.25 it is 150, so a drag of 75
    // scrolls through half of the travel.
    const float slack = getSize()[axis] * (1 - share_);
    if (!view || slack <= 0) return;
    const float moved = node().toWorld().inverse().direction(pointer.delta)[axis];
    view->setNormalizedPosition(axis, view->normalizedPosition()[axis] + moved / slack);
}

} // namespace jade
