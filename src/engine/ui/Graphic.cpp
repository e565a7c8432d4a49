/*
 * Keeps a graphic's quads between draws and multiplies the tint in only when they are handed to
 * the draw list, so a new colour needs no new mesh by itself. The Node setters for alpha and
 * greying walk the tree and reach graphics through asGraphic().
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SpareRoom.h"

namespace jade {
namespace {

Rect boundsOf(const std::vector<Quad>& mesh) {
    if (mesh.empty()) return {};
    // Starting from a real corner keeps the origin out of the bounds.
    Rect bounds{mesh.front().corners[0], mesh.front().corners[0]};
    for (const Quad& quad : mesh)
        for (const Vec2 corner : quad.corners)
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

} // namespace

void Graphic::setColor(Color color) {
    if (color != color_) colorChanged(std::exchange(color_, color));
}

void Graphic::draw(DrawList& list, Inherited state) {
    beforeDraw();
    const Rect rect = node().rect();
    // invalidateMesh sets the kept density to 0, which differs from any usable one and so forces a
    // rebuild here.
    if (rect != meshRect_ || list.pixelsPerUnit() != meshPixelsPerUnit_) {
        meshRect_ = rect;
        meshPixelsPerUnit_ = list.pixelsPerUnit();
        mesh_.clear();
        buildMesh(mesh_, meshPixelsPerUnit_);
        releaseSpareRoom(mesh_);
        meshBounds_ = boundsOf(mesh_);
    }
    if (mesh_.empty() || list.isOutOfSight(meshBounds_, node().toWorld(), state)) return;
    state.tint = state.tint * tint();
    list.add(mesh_, node().toWorld(), state, grey);
}

void Node::setAlpha(float alpha) {
    for (const auto& component : components_)
        if (Graphic* graphic = component->asGraphic()) graphic->setAlpha(alpha);
    for (const auto& child : children_) child->setAlpha(alpha);
}

void Node::setDisable(bool grey, bool withTexts) {
    for (const auto& component : components_) {
        Graphic* graphic = component->asGraphic();
        if (graphic && (withTexts || !graphic->isText())) graphic->grey = grey;
    }
    for (const auto& child : children_)
        if (child->active_) child->setDisable(grey, withTexts);
}

} // namespace jade
