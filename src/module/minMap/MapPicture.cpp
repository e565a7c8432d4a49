/*
 * Fits the current map into the view and renders its square picture on the first request; taking
 * another map drops the kept texture.
 */
#include "module/minMap/MapPicture.h"

#include "engine/nodes/Node.h"
#include "engine/render/Camera.h"

namespace jade {

void MapPicture::setMap(int width, int height, Node& pictures) {
    const int side = std::max({width, height, 1});
    // For a 1000 by 1000 map, 500000 < 678000, so height decides: size 500, scale 0.5.
    const bool fillsViewWidth = std::int64_t{width} * viewHeight >= std::int64_t{height} * viewWidth;
    mapSize_ = fillsViewWidth ? viewWidth : viewHeight;
    mapScale_ = static_cast<double>(mapSize_) / side;
    worldSide_ = static_cast<float>(side);
    pictures_ = pictures;
    texture_ = nullptr;
}

TexturePtr MapPicture::texture() {
    if (!texture_ && pictures_) {
        const Vec2 corner(worldSide_ / 2);
        texture_ = Camera::drawToTexture(*pictures_, {-corner, corner}, viewWidth, viewWidth);
    }
    return texture_;
}

} // namespace jade
