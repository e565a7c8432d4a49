#pragma once

#include "engine/core/Context.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>

namespace jade {

class Node;
class WorldRenderer;

/// Looks straight down on the world. `instance()` is the one that fills the screen behind the UI.
class Camera : public Singleton<Camera> {
public:
    /// The screen's points are the canvas's: in its units, from its centre.
    Vec2 worldToScreen(Vec2 world) const { return (world - position) * zoom(); }
    Vec2 screenToWorld(Vec2 screen) const { return screen / zoom() + position; }

    /// Canvas units per world unit: the one set, or else `zoomToFill`, read afresh at each use, so that a
    /// new shape of screen is met at once by all that turns world points into the screen's and back.
    float zoom() const { return zoom_ ? *zoom_ : zoomToFill(); }
    void setZoom(std::optional<float> zoom) { zoom_ = zoom; }
    /// A screen of another shape than the design's shows the world as the design's does, from closer, and
    /// cuts what overflows. Seeing further would bring the edge of what is kept up to date onto the screen.
    static float zoomToFill();

    /// Adds the world renderers below `top` to the list, leaving out what lies under a canvas.
    void draw(const Node& top, DrawList& list, float pixelsPerUnit);
    /// A picture of `area` of the world below `top`, which need not be shown itself.
    static TexturePtr drawToTexture(const Node& top, const Rect& area, int width, int height);

    Vec2 position{0};
    bool grey = false;

private:
    /// A quad made while the tree is walked, when its node is at hand.
    struct Item {
        Quad quad;
        Affine toWorld;
        bool isGrey;
    };
    /// What the sorting moves: small, and without a pointer to follow.
    struct Key {
        std::uint64_t depth; ///< Layer, order and height in one number.
        std::size_t placeInTree;
    };

    void gather(const Node& node, float height);

    std::optional<float> zoom_;

    std::vector<Item> items_;
    std::vector<Key> keys_;
    std::vector<Key> sortedKeys_; ///< Room for the sorting to work in.
    Rect view_;                   ///< Of the picture that is being drawn.
};

} // namespace jade
