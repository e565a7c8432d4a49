#pragma once

#include "engine/core/Context.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace jade {

class Node;
class WorldRenderer;

/// Looks straight down on the world. `instance()` is the one that fills the screen behind the UI.
class Camera : public Singleton<Camera> {
public:
    /// The screen's points are the canvas's: in its units, from its centre.
    Vec2 worldToScreen(Vec2 world) const { return (world - position) * zoom; }
    Vec2 screenToWorld(Vec2 screen) const { return screen / zoom + position; }

    /// Adds the world renderers below `top` to the list, leaving out what lies under a canvas.
    void draw(const Node& top, DrawList& list, float pixelsPerUnit);
    /// A picture of `area` of the world below `top`, which need not be shown itself.
    static TexturePtr drawToTexture(const Node& top, const Rect& area, int width, int height);

    Vec2 position{0};
    float zoom = 1; ///< Canvas units per world unit.
    bool grey = false;

private:
    struct Item {
        std::uint64_t depth; ///< Layer, order and height in one number.
        std::size_t placeInTree;
        const WorldRenderer* renderer;
    };

    void gather(const Node& node, float height);

    std::vector<Item> items_;
    Rect view_; ///< Of the picture that is being drawn.
};

} // namespace jade
