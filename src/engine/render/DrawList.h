#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace jade {

class Texture;

/// Four corners (bottom left, top left, top right, bottom right) and what they show.
struct Quad {
    /// An upright rectangle that shows `source`, which is in the texture's pixels from its top left.
    static Quad of(const Rect& place, const Texture* texture, const Rect& source, Color color = {});

    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> texels{};     ///< In the texture's pixels, from its top left.
    const Texture* texture = nullptr; ///< Null for a plain colour. Whoever made the quad keeps it alive.
    Color color;
};

/// What a node hands down to those below it, for drawing and for the pointer.
struct Inherited {
    Color tint;
    Rect clip = Rect::everything(); ///< In world space.
    int sortingOrder = 0;
    bool takesHits = true;
};

/// One picture's worth of quads in pixels, ready for the renderer. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Quads that share a texture, a grey look and a clip.
    struct Batch {
        int sortingOrder;
        std::size_t first;
        std::size_t count;
        const Texture* texture;
        bool grey;
        Rect clip;
    };

    /// Empties the list for a picture of the given size.
    void begin(Vec2 pixels);
    /// What follows is seen with `center` in the middle of the picture.
    void setView(Vec2 center, float pixelsPerUnit);
    /// What the picture shows, in the units of that view.
    Rect view() const { return toPixels_.inverse().bounds(picture_); }
    float pixelsPerUnit() const { return toPixels_.xAxis.x; }

    /// Adds those of the quads that can be seen. Upright ones snap to whole pixels, which keeps text crisp
    /// and leaves no seams between neighbours.
    void add(std::span<const Quad> quads, const Affine& toWorld, const Inherited& state, bool grey);
    /// Whether nothing within `local`, placed by `toWorld`, could be seen: `add` would then keep none of the
    /// quads inside it. Spares a list of many rows, most of them scrolled out of sight, their quads.
    bool isOutOfSight(const Rect& local, const Affine& toWorld, const Inherited& state) const;
    /// What has been added so far is the world, which `addWorld` can add again.
    void endWorld();
    /// Adds the world again, as it was added, in front of what has been added since: tinted, clipped and
    /// sorted by `state`.
    void addWorld(const Inherited& state);
    /// Puts the batches into drawing order.
    void end();

    std::span<const Batch> batches() const { return batches_; }
    std::span<const Quad> quads(const Batch& batch) const {
        return {quads_.data() + batch.first, batch.count};
    }
    std::size_t quadCount() const { return quads_.size(); }

private:
    /// In pixels.
    Rect clipOf(const Inherited& state) const;

    Rect picture_;
    Affine toPixels_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::size_t worldBatches_ = 0; ///< The first batches, which hold the world.
};

} // namespace jade
