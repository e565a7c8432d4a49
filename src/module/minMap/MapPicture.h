#pragma once

#include "engine/core/Context.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace jade {

class Node;

/// The whole of the current map as one square picture, whose centre is the world's origin.
class MapPicture : public Singleton<MapPicture> {
public:
    /// Takes a map whose sides are given in world units, and whose sprites lie below `pictures`.
    void setMap(int width, int height, Node& pictures);
    /// Rendered at the first call for each map: that takes most of the time which entering a map may, and
    /// most maps are never looked at. Null while there is no map.
    TexturePtr texture();

    /// The side at which the picture is shown.
    float mapSize() const { return mapSize_; }
    /// Units of the picture to one of the world.
    double mapScale() const { return mapScale_; }
    Vec2 pointOf(double x, double z) const {
        return {static_cast<float>(x * mapScale_), static_cast<float>(z * mapScale_)};
    }

private:
    /// The sides of the window's view of the picture.
    static constexpr int viewWidth = 678, viewHeight = 500;

    Ref<Node> pictures_;
    float worldSide_ = 0;
    TexturePtr texture_;
    float mapSize_ = viewWidth;
    double mapScale_ = 1;
};

} // namespace jade
