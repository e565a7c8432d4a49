#include "engine/render/WorldRenderer.h"

namespace jade {

SpriteRenderer& SpriteRenderer::create() {
    return Node::create("SpriteRenderer").addComponent<SpriteRenderer>();
}

bool SpriteRenderer::makeQuad(Quad& quad, bool& isGrey) const {
    if (!sprite_) return false;
    const Vec2 size = sprite_->nativeSize() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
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

} // namespace jade
