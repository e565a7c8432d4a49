/*
 * Draws one textured quad: a whole or cropped texture over the node's rectangle, or a quad that
 * the owner sets. The setters store their state and invalidate the mesh, and buildMesh reads that
 * state.
 */
#include "engine/ui/RawImage.h"

namespace jade {

void RawImage::setTexture(TexturePtr texture) {
    unbind();
    showPicture({.texture = std::move(texture)}, true);
}

void RawImage::setCover(bool cover) {
    cover_ = cover;
    invalidateMesh();
}

void RawImage::showPicture(const Picture& picture, bool) {
    texture_ = picture.texture;
    invalidateMesh();
}

void RawImage::buildMesh(std::vector<Quad>& mesh, float) {
    const Rect place = node().rect();
    if (!texture_ || place.empty()) return;
    Vec2 shown = texture_->size();
    if (cover_) {
        // The smaller ratio fits both ways: a 200x100 texture on a 50x50 place gives 4 and 2, so
        // 100x100 texels show and 50 are cut at the left and right.
        const Vec2 texelsPerUnit = shown / place.size();
        shown = place.size() * std::min(texelsPerUnit.x, texelsPerUnit.y);
    }
    const Vec2 margin = (texture_->size() - shown) / 2.f;
    mesh.push_back(Quad::of(place, texture_.get(), {margin, margin + shown}));
}

RawGraphic& RawGraphic::create() {
    return Node::create("RawGraphic").addComponent<RawGraphic>();
}

void RawGraphic::setQuad(const Quad& quad) {
    quad_ = quad;
    invalidateMesh();
}

void RawGraphic::buildMesh(std::vector<Quad>& mesh, float) {
    if (texture() && isBound()) mesh.push_back({quad_.corners, quad_.texels, texture().get()});
}

} // namespace jade
