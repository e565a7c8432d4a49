#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace jade {

class Node;

enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    // These go to the selected node: the last one pressed.
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
};

/// The mouse, or one finger. Points are on the canvas: in its units, from the screen's centre.
struct Pointer {
    static constexpr int mouse = -1;
    /// How far a press must travel to become a drag.
    static constexpr float dragThreshold = 10;

    Vec2 travel() const { return position - pressPosition; }

    int id = mouse;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0}; ///< The last movement; in a Scroll event, the notches of the wheel.
    bool isDown = false;
    bool began = false;       ///< It went down since the last frame.
    bool ended = false;       ///< It went up since the last frame.
    bool beganOverUi = false; ///< Its last press landed on something that takes hits.
    Ref<Node> over;           ///< The topmost node under it that takes hits.
};

/// A component that pointer events are delivered to. An event starts at the node that was hit and rises
/// to the first node where a component wants it; the release and the drag go to the node of the press.
class PointerHandler {
public:
    virtual bool wants(PointerEventType type, const Pointer& pointer) const = 0;
    virtual void onPointer(PointerEventType type, const Pointer& pointer) = 0;

protected:
    ~PointerHandler() = default;
};

} // namespace jade
