#pragma once

#include "engine/nodes/Component.h"

namespace jade {

class DrawList;

/// UI is drawn, and can be hit, only on and below a canvas. Canvases draw in the order of their numbers, and
/// a nested one escapes the masks above it.
class Canvas final : public Component {
public:
    /// A new top-level canvas that covers the screen.
    static Canvas& create(std::string name);

    /// Lays out every top-level canvas and adds it to the list.
    static void drawAll(DrawList& list);
    /// The topmost node that takes hits at a point of the screen.
    static Node* hitTest(Vec2 point);
    /// Brings the layout of every top-level canvas up to date.
    static void layOutAll();

    void inherit(Inherited& state) const override;

    int sortingOrder = 0;
};

/// Fades all that is below it as one, and can let the pointer through it.
class CanvasGroup final : public Component {
public:
    void inherit(Inherited& state) const override;

    float alpha = 1;
    bool blocksHits = true;
};

/// Cuts what is on and below its node to the node's rectangle, for the eye and for the pointer.
class Mask final : public Component {
public:
    void inherit(Inherited& state) const override;
};

} // namespace jade
