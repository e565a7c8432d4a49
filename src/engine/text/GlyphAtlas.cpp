#include "engine/text/GlyphAtlas.h"

#include <cmath>

namespace jade {
namespace {

constexpr int pageSide = 512;
constexpr int mostPages = 48;
/// Clear pixels between glyphs, so that filtering picks up nothing of a neighbour.
constexpr int gutter = 1;
constexpr std::uint32_t clearWhite = 0x00ffffff;
constexpr float stepsPerPixel = 4;

/// Blending happens on gamma-encoded values, which thins light strokes on a dark ground. This makes up for
/// it.
std::uint32_t alphaOf(std::uint32_t coverage) {
    return coverage + coverage * (255 - coverage) / 640;
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return ((std::hash<const void*>{}(key.file) * 31 + key.index) * 1021 + key.size) * 67 + key.outline;
}

Glyph GlyphAtlas::glyph(FontFile& file, unsigned index, float pixelSize, float outline) {
    const float stretch = std::max(pixelSize / largestPixelSize, 1.f);
    const auto steps = [stretch](float pixels) {
        return static_cast<int>(std::lround(pixels / stretch * stepsPerPixel));
    };
    const Key key{&file, index, steps(pixelSize), steps(std::min(outline, largestOutline * stretch))};

    auto known = glyphs_.find(key);
    if (known == glyphs_.end()) {
        const Glyph added = add(file.rasterise(index, key.size / stepsPerPixel, key.outline / stepsPerPixel));
        known = glyphs_.emplace(key, added).first;
    }
    Glyph glyph = known->second;
    glyph.bounds = {glyph.bounds.min * stretch, glyph.bounds.max * stretch};
    return glyph;
}

Glyph GlyphAtlas::add(const Coverage& coverage) {
    if (coverage.values.empty() || std::max(coverage.width, coverage.height) + 2 * gutter > pageSide)
        return {};
    makeRoom(coverage.width, coverage.height);

    Bitmap& pixels = page_->edit();
    const std::uint8_t* value = coverage.values.data();
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            pixels.at(x_ + x, y_ + y) = alphaOf(*value++) << 24 | clearWhite;

    const Vec2 corner(x_, y_), size(coverage.width, coverage.height);
    const Vec2 bottomLeft(coverage.left, coverage.top - coverage.height);
    x_ += coverage.width + gutter;
    rowHeight_ = std::max(rowHeight_, coverage.height);
    return {
        page_, {corner / page_->size(), (corner + size) / page_->size()}, {bottomLeft, bottomLeft + size}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (x_ + width + gutter > pageSide) {
        x_ = gutter;
        y_ += std::exchange(rowHeight_, 0) + gutter;
    }
    if (!page_ || y_ + height + gutter > pageSide) startPage();
}

void GlyphAtlas::startPage() {
    // Hours of chat would fill any number of pages. Texts keep hold of the pages they draw from, so starting
    // afresh frees only those that nothing shows any more.
    if (++pageCount_ > mostPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<Texture>(Bitmap(pageSide, pageSide, clearWhite));
    x_ = y_ = gutter;
    rowHeight_ = 0;
}

} // namespace jade
