#pragma once

#include "engine/core/Context.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

#include <map>
#include <span>
#include <vector>

namespace jade {

/// Turns what the mouse and the fingers do into events for the UI, and keeps their state for the world to
/// read.
class Input : public Singleton<Input> {
public:
    /// The pointers that are down, or went up since the last frame, in the order of their presses.
    std::span<const Pointer> touches() const { return touches_; }
    /// Where a pointer last was.
    Vec2 mousePosition() const { return lastPosition_; }
    bool isPointerOverUi(Vec2 point) const;

    /// Clicks a node as the tutorial and deep links do: wherever it is, covered or hidden.
    static void simulateClick(Node& node);
    /// The node that would get a click at the point, if any.
    static Node* clickTargetAt(Vec2 point);

    // What a window, or a test, reports

    void pointerDown(Vec2 position, int id = Pointer::mouse);
    void pointerMove(Vec2 position, int id = Pointer::mouse);
    void pointerUp(Vec2 position, int id = Pointer::mouse);
    void wheel(Vec2 position, Vec2 notches);
    void keyToSelected(Key key);
    void endFrame();

private:
    /// A pointer, with the nodes that its press is bound to.
    struct Track {
        Pointer pointer;
        Ref<Node> hit; ///< What the press landed on.
        Ref<Node> pressed;
        Ref<Node> dragged;
        Ref<Node> hovered;
    };

    Track& moveTo(Vec2 position, int id);
    void hover(Track& track, Node* over);
    void beginDrag(Track& track);
    void select(Node* node, const Pointer& pointer);
    void publish(const Pointer& pointer);

    std::map<int, Track> tracks_;
    std::vector<Pointer> touches_;
    Ref<Node> selected_;
    Vec2 lastPosition_{0};
};

} // namespace jade
