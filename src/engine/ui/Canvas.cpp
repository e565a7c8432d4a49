/*
 * Walks the tree below every active top-level canvas with a state passed by value, so what a
 * component changes reaches its own node and those below, but not its siblings. Drawing and hit
 * testing share this walk, and both bring the layout up to date first.
 */
#include "engine/ui/Canvas.h"

#include "engine/nodes/Stage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace jade {
namespace {

/// Calls `visit(graphic, state)` for every shown graphic, in the order of the tree.
template <class Visit>
void walk(const Node& node, Inherited state, Visit& visit) {
    Graphic* graphic = nullptr;
    for (const auto& component : node.components()) {
        if (!component->enabled()) continue;
        // All enabled components change the state before the graphic is visited, so a mask listed
        // after it still cuts it.
        component->inherit(state);
        if (!graphic) graphic = component->asGraphic();
    }
    if (graphic) visit(*graphic, state);
    for (const auto& child : node.childNodes())
        if (child->GetActive()) walk(*child, state, visit);
}

template <class Visit>
void forEachCanvas(Visit visit) {
    // Looks only at the root's own children; `walk` reaches nested canvases, which would otherwise
    // be visited twice.
    for (const auto& node : Stage::instance().root().childNodes())
        if (node->GetActive() && node->getComponent<Canvas>()) visit(*node);
}

template <class Visit>
void forEachGraphic(Visit visit) {
    Canvas::layOutAll();
    forEachCanvas([&](const Node& canvas) { walk(canvas, {}, visit); });
}

} // namespace

Canvas& Canvas::create(std::string name) {
    Node& node = Node::create(std::move(name));
    node.stretchOverParent();
    return node.addComponent<Canvas>();
}

void Canvas::layOutAll() {
    forEachCanvas([](Node& canvas) { layOut(canvas); });
}

void Canvas::drawAll(DrawList& list) {
    list.setView(Vec2(0), Stage::instance().pixelsPerUnit());
    forEachGraphic([&](Graphic& graphic, const Inherited& state) { graphic.draw(list, state); });
}

Node* Canvas::hitTest(Vec2 point) {
    Node* topmost = nullptr;
    int topmostOrder = std::numeric_limits<int>::min();
    forEachGraphic([&](const Graphic& graphic, const Inherited& state) {
        // An equal order passes, so the later graphic in the tree wins: of orders 0, 5, 5 and 0,
        // the third.
        if (!graphic.takesHits || !state.takesHits || state.sortingOrder < topmostOrder) return;
        Node& node = graphic.node();
        // A node scaled to nothing has no inverse for `toLocal` to use.
        if (!state.clip.contains(point) || node.toWorld().determinant() == 0) return;
        if (!node.rect().contains(node.toLocal(point))) return;
        topmost = &node;
        topmostOrder = state.sortingOrder;
    });
    return topmost;
}

void Canvas::inherit(Inherited& state) const {
    state.sortingOrder = sortingOrder;
    state.clip = Rect::everything();
}

void CanvasGroup::inherit(Inherited& state) const {
    state.tint.a *= alpha;
    // A group can take hits away, but not give back what one above it took.
    state.takesHits &= blocksHits;
}

void Mask::inherit(Inherited& state) const {
    state.clip = state.clip.intersection(node().worldRect());
}

} // namespace jade
