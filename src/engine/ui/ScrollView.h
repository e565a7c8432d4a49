#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// Moves a content node inside its parent, the viewport: by drag, by wheel, and on by inertia. Past its ends
/// the content gives a little and springs back. The owner may also move the content itself.
class ScrollView final : public ScriptBehaviour, public PointerHandler {
public:
    static constexpr bool copiedWithNode = true;

    ScrollView() { setEnabled(true); }

    Node& content() const { return find<Node>(contentPath); }
    Node& viewport() const { return *content().parent(); }

    /// Replaces every listener. Takes what makes a Callback; it gets the normalized position, in each frame
    /// in which the content has moved or changed its size.
    template <class... Parts>
    void setValueChanged(Parts&&... parts) {
        onValueChanged.set({std::forward<Parts>(parts)...});
    }
    /// From 0 at the left or the bottom, to 1 at the right or the top.
    Vec2 normalizedPosition() const;
    /// Lays the content out first, so it is right straight after filling.
    void setNormalizedPosition(Axis axis, float position);
    void scrollToTop() { setNormalizedPosition(Vertical, 1); }
    void scrollToBottom() { setNormalizedPosition(Vertical, 0); }
    /// Scrolls as little as brings a node of the content into view.
    void reveal(const Node& item);
    void stopMovement() { velocity_ = Vec2(0); }
    bool isDragging() const { return dragging_; }
    /// The share of the content that the viewport shows; 1 when all fits.
    float visibleShare(Axis axis) const;

    bool wants(PointerEventType type, const Pointer& pointer) const override;
    void onPointer(PointerEventType type, const Pointer& pointer) override;

    Signal<Vec2> onValueChanged;
    std::string contentPath = "Viewport/Content";
    bool scrolls[2] = {false, true};
    bool inertia = true;

private:
    /// The anchored positions of the content at which its low and its high edge meet the viewport's.
    struct Travel {
        float atLowEdge;
        float atHighEdge;

        float length() const { return atLowEdge - atHighEdge; }
        float hold(float position) const { return std::clamp(position, atHighEdge, atLowEdge); }
    };

    void LateUpdate() override;
    void OnDisable() override;
    Travel travel(Axis axis) const;
    void moveContent(Axis axis, float position);
    void drag(Vec2 delta);
    void coast(Axis axis, float seconds);

    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    Rect reported_; ///< Where the content was when listeners last heard.
    bool dragging_ = false;
};

/// Shows with its child "Handle" where the scroll view above it stands, and can be dragged. The handle is
/// hidden while all of the content fits.
class Scrollbar final : public Component, public PointerHandler {
public:
    /// Follows the view; the view calls it.
    void follow(const ScrollView& view);

    bool wants(PointerEventType type, const Pointer& pointer) const override;
    void onPointer(PointerEventType type, const Pointer& pointer) override;

    Axis axis = Vertical;

private:
    float share_ = 1;
};

} // namespace jade
