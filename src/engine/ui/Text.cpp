/*
 * Feeds a node's text, style and size to a text block and turns the block's glyphs into quads.
 * Changes of text or style invalidate both mesh and layout, while colours touch the mesh alone.
 * beforeDraw watches for what no setter reports: a new font revision or another scale.
 */
#include "engine/ui/Text.h"

#include "engine/text/Fonts.h"

namespace jade {
namespace {

constexpr float smallestSharpScale = 0.25f;
constexpr float largestSharpScale = 8;

} // namespace

Text& Text::create() {
    return Node::create("Text").addComponent<Text>();
}

void Text::setText(std::string_view text) {
    if (block_.setText(text)) changed();
}

void Text::setStyle(const TextStyle& style) {
    if (block_.setStyle(style)) changed();
}

void Text::setFont(std::string_view name) {
    setFont(Fonts::instance().named(name));
}

void Text::setOutline(float width, Color color) {
    restyle(&TextStyle::outline, width);
    if (std::exchange(outlineColor_, color) != color) invalidateMesh();
}

void Text::changed() {
    invalidateMesh();
    node().invalidateLayout();
}

void Text::colorChanged(Color before) {
    // Alpha reaches the screen through tint(), so a fade does not rebuild the mesh.
    if (before.withAlpha(1) != getColor().withAlpha(1)) invalidateMesh();
}

TextBlock& Text::block() const {
    // Set on each access, because the node may have been resized since the last one.
    block_.setBox(getSize());
    return block_;
}

std::optional<float> Text::preferredSize(Axis axis) const {
    return axis == Horizontal ? preferredWidth() : preferredHeight();
}

void Text::beforeDraw() {
    if (const Font* font = style().font.get(); font && font->revision() != fontRevision_) {
        fontRevision_ = font->revision();
        changed();
    }
    // A scaled text is rasterised for its scale, but not for each of those that an animation passes through.
    const float scale = std::round(glm::length(node().toWorld().yAxis) * 100) / 100;
    // Scales of 1, 1.2, 1.5 and 1.5 in successive frames keep the raster scale at 1 until the
    // last, when it becomes 1.5.
    const bool atRest = lastScale_ == 0 || lastScale_ == scale;
    const float wanted = atRest && scale >= smallestSharpScale && scale <= largestSharpScale ? scale : 1;
    lastScale_ = scale;
    if (std::exchange(rasterScale_, wanted) != wanted) invalidateMesh();
}

void Text::buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) {
    const Vec2 corner = node().rect().at({0, 1});
    const Color plain = getColor().withAlpha(1);
    // The block's quads keep their textures alive until it is next asked for them.
    for (const auto& [glyph, spanColor, isOutline] : block().quads(pixelsPerUnit * rasterScale_)) {
        const Color fill = spanColor.value_or(plain);
        const Vec2 texels = glyph.texture->size();
        // The outline's alpha is multiplied by that of the fill, so it fades together with a
        // translucent span.
        mesh.push_back(Quad::of({corner + glyph.bounds.min, corner + glyph.bounds.max}, glyph.texture.get(),
                                {glyph.area.min * texels, glyph.area.max * texels},
                                isOutline ? outlineColor_.withAlpha(outlineColor_.a * fill.a) : fill));
    }
}

} // namespace jade
