/*
 * Turns sprites and meshes into coloured quads in their node's space, and measures a group of them
 * as one rectangle. fitToContents gets its corners from makeQuad, and skips a renderer that yields
 * no quad.
 */
#include "engine/render/WorldRenderer.h"

#include <glm/common.hpp>

namespace jade {

SpriteRenderer& SpriteRenderer::create() {
    return Node::create("SpriteRenderer").addComponent<SpriteRenderer>();
}

bool SpriteRenderer::makeQuad(Quad& quad, bool& isGrey) const {
    if (!sprite_) return false;
    const Vec2 size = sprite_->nativeSize() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    // A flip makes the size negative, so the quad mirrors about the pivot: width 100, pivot 0.25
    // and flipX run from 25 to -75.
    const Vec2 corner = -size * sprite_->pivot;
    quad = Quad::of({corner, corner + size}, sprite_->texture.get(), sprite_->area, color);
    isGrey = grey;
    return true;
}

bool MeshRenderer::makeQuad(Quad& quad, bool& isGrey) const {
    if (!material || !material->texture) return false;
    quad = {mesh.corners, mesh.texels, material->texture.get(), material->color * color};
    isGrey = grey || material->grey;
    return true;
}

void WorldGroup::fitToContents() {
    // Starts inside out, so the first corner sets both ends.
    bounds_ = {Rect::everything().max, Rect::everything().min};
    for (const WorldRenderer* renderer : node().getComponentsInChildren<WorldRenderer>(true)) {
        Quad quad;
        bool isGrey = false;
        if (!renderer->makeQuad(quad, isGrey)) continue;
        for (const Vec2 corner : quad.corners) {
            const Vec2 point = renderer->node().toWorld()(corner);
            bounds_ = {glm::min(bounds_.min, point), glm::max(bounds_.max, point)};
        }
    }
}

} // namespace jade
