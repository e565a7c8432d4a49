/*
 * Turns quads placed in the world into quads in pixels, grouped into batches to be drawn one after
 * another. For each picture, begin sets the size, setView the transform that quads and clips go
 * through, and end the order. Batches refer to quads by index, so sorting moves no quads. addWorld
 * relies on the world's batches still being the first, so it has to come after endWorld and before
 * end.
 */
#include "engine/render/DrawList.h"

#include <tuple>

namespace jade {
namespace {

/// Beyond this many pixels from the picture a coordinate is nonsense, and would overflow the rasteriser.
constexpr float farthest = 1 << 15;

// Centred things often sit exactly on a half pixel. Rounding from a little above it keeps the noise of
// float arithmetic from sending their two edges different ways.
Vec2 snap(Vec2 p) {
    // The offset makes the sum positive, so the cast rounds down on both sides of zero: 10.5 gives
    // 32779.02 and then 11, -3.5 gives 32765.02 and then -3. This needs coordinates within
    // `farthest`, which `add` checks first.
    const auto nearest = [](float v) {
        return static_cast<float>(static_cast<int>(v + (farthest + 0.52f))) - farthest;
    };
    return {nearest(p.x), nearest(p.y)};
}

} // namespace

// Texels count down from the top, so the bottom left corner takes the source's max.y: texel (0,
// 16) for a source from (0, 0) to (32, 16).
Quad Quad::of(const Rect& place, const Texture* texture, const Rect& source, Color color) {
    return {{place.min, {place.min.x, place.max.y}, place.max, {place.max.x, place.min.y}},
            {Vec2(source.min.x, source.max.y), source.min, {source.max.x, source.min.y}, source.max},
            texture,
            color};
}

void DrawList::begin(Vec2 pixels) {
    picture_ = {Vec2(0), pixels};
    quads_.clear();
    batches_.clear();
    worldBatches_ = 0;
}

void DrawList::setView(Vec2 center, float pixelsPerUnit) {
    toPixels_ = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}};
    // Uses the picture's size, so `begin` comes first.
    toPixels_.origin = picture_.center() - toPixels_.direction(center);
}

Rect DrawList::clipOf(const Inherited& state) const {
    return state.clip == Rect::everything() ? picture_ : picture_.intersection(toPixels_.bounds(state.clip));
}

void DrawList::add(std::span<const Quad> quads, const Affine& toWorld, const Inherited& state, bool grey) {
    const Rect clip = clipOf(state);
    if (state.tint.a <= 0 || clip.empty()) return;
    const Affine place = toPixels_ * toWorld;
    const bool upright = place.isAxisAligned();
    const auto isNear = [](Vec2 p) { return std::abs(p.x) < farthest && std::abs(p.y) < farthest; };

    for (const Quad& quad : quads) {
        std::array<Vec2, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), place);
        Rect bounds{corners[0], corners[0]};
        for (const Vec2 corner : corners)
            bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
                      {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
        if (!bounds.overlaps(clip) || !std::ranges::all_of(corners, isNear)) continue;
        if (upright) std::ranges::transform(corners, corners.begin(), snap);

        const auto continues = [&](const Batch& last) {
            return last.texture == quad.texture && last.grey == grey &&
                   last.sortingOrder == state.sortingOrder && last.clip == clip;
        };
        // Only the last batch may grow, or a quad could slip beneath one added before it. Textures
        // A, A, B, A make batches of 2, 1 and 1.
        if (batches_.empty() || !continues(batches_.back()))
            batches_.push_back({state.sortingOrder, quads_.size(), 0, quad.texture, grey, clip});
        ++batches_.back().count;
        const Color color = quad.color * state.tint;
        quads_.push_back({corners, quad.texels, quad.texture, grey ? color.grey() : color});
    }
}

// False is no promise: the bounds of a turned rectangle can reach into the clip where the
// rectangle does not.
bool DrawList::isOutOfSight(const Rect& local, const Affine& toWorld, const Inherited& state) const {
    const Rect clip = clipOf(state);
    return state.tint.a <= 0 || clip.empty() || !(toPixels_ * toWorld).bounds(local).overlaps(clip);
}

void DrawList::endWorld() {
    worldBatches_ = batches_.size();
}

void DrawList::addWorld(const Inherited& state) {
    const Rect clip = clipOf(state);
    if (state.tint.a <= 0 || clip.empty()) return;
    std::size_t worldQuads = 0;
    for (std::size_t index = 0; index < worldBatches_; ++index) worldQuads += batches_[index].count;
    quads_.reserve(quads_.size() + worldQuads);
    for (std::size_t index = 0; index < worldBatches_; ++index) {
        // A copy, since the push_back below may move the batches in memory.
        const Batch world = batches_[index];
        const Rect seen = world.clip.intersection(clip);
        if (seen.empty()) continue;
        batches_.push_back({state.sortingOrder, quads_.size(), world.count, world.texture, world.grey, seen});
        for (std::size_t quad = world.first; quad < world.first + world.count; ++quad) {
            quads_.push_back(quads_[quad]);
            quads_.back().color = quads_.back().color * state.tint;
        }
    }
}

void DrawList::end() {
    // Within a sorting order, the index of the first quad keeps batches in the order they were
    // added, though the sort itself is not stable.
    const auto place = [](const Batch& batch) { return std::tuple(batch.sortingOrder, batch.first); };
    if (!std::ranges::is_sorted(batches_, {}, place)) std::ranges::sort(batches_, {}, place);
}

} // namespace jade
