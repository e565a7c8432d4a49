/*
 * Composes the map's ground piece by piece, each as an image of its own. `paint` copies in the
 * tiles that touch the piece and then lays the flat props over them, cutting both at the piece's
 * edges. World coordinates have their origin in the map's centre with y upwards, while pixels
 * count down from the top left, so positions are converted between the two.
 */
#include "mapgen/GroundPicture.h"

#include <cmath>
#include <glm/common.hpp>

namespace jade::mapgen {
namespace {

// Rounds down for negative values as well, where integer division would round towards zero: -1 by
// 4 is -1, not 0.
int floorDiv(int value, int divisor) {
    return int(std::floor(double(value) / divisor));
}

/// Premultiplied, so what shows through is what the upper one leaves.
art::Pixel over(art::Pixel lower, art::Pixel upper) {
    // Adding 127 rounds to the nearest value. A channel of 200 under one of 50 with alpha 128
    // gives 50 + 100 = 150.
    const auto channel = [&](uint8_t below, uint8_t above) {
        return uint8_t(above + (below * (255 - upper.a) + 127) / 255);
    };
    return {channel(lower.b, upper.b), channel(lower.g, upper.g), channel(lower.r, upper.r),
            channel(lower.a, upper.a)};
}

} // namespace

GroundPicture::GroundPicture(const Layout& layout)
    : layout_(layout), pieces_(glm::ceil(layout.size() / double(pieceSide))) {}

// On a map 5000 wide the third column starts at 4096 and is 904 wide, so its centre is at x = 2048
// and it ends at 2500, the map's edge.
Area GroundPicture::pieceAt(int column, int row) const {
    const Point size = layout_.size();
    const Point from(column * pieceSide, row * pieceSide);
    const Point side = glm::min(Point(pieceSide), size - from);
    return {{-size.x / 2 + from.x + side.x / 2, size.y / 2 - from.y - side.y / 2}, side};
}

art::Image GroundPicture::paint(int column, int row) {
    const Area area = pieceAt(column, row);
    const int left = int(area.centre.x - area.size.x / 2), top = int(area.centre.y + area.size.y / 2);
    art::Image piece(int(area.size.x), int(area.size.y));

    // Tile (c, r) covers x from c × side and y from r × side, each for one side; its pixels run down from its
    // top.
    for (int tileRow = floorDiv(top - piece.height, tileSide); tileRow <= floorDiv(top - 1, tileSide);
         ++tileRow)
        for (int tileColumn = floorDiv(left, tileSide);
             tileColumn <= floorDiv(left + piece.width - 1, tileSide); ++tileColumn) {
            // A plain tile comes back in a buffer that the next call overwrites, so its pixels are
            // copied before then.
            const art::Image& tile = tileAt(tileColumn, tileRow);
            // Negative when the tile begins left of the piece or above it; the loops then skip
            // that many pixels.
            const int x0 = tileColumn * tileSide - left, y0 = top - (tileRow + 1) * tileSide;
            for (int y = std::max(0, -y0); y < tileSide && y0 + y < piece.height; ++y)
                for (int x = std::max(0, -x0); x < tileSide && x0 + x < piece.width; ++x)
                    piece.at(x0 + x, y0 + y) = tile.at(x, y);
        }

    for (const auto& [prop, at] : layout_.props) {
        if (!prop->isFlat) continue;
        const Area picture = prop->pictureAt(at);
        const int x0 = int(std::lround(picture.centre.x - picture.size.x / 2)) - left;
        const int y0 = top - int(std::lround(picture.centre.y + picture.size.y / 2));
        const art::Image& image = prop->picture;
        for (int y = std::max(0, -y0); y < image.height && y0 + y < piece.height; ++y)
            for (int x = std::max(0, -x0); x < image.width && x0 + x < piece.width; ++x)
                piece.at(x0 + x, y0 + y) = over(piece.at(x0 + x, y0 + y), image.at(x, y));
    }
    return piece;
}

/// The same pixels as the tile map's: a plain tile is a quarter of its ground's texture.
const art::Image& GroundPicture::tileAt(int column, int row) {
    const Tile tile = layout_.terrain.tile(column, row);
    if (!tile.isPlain()) {
        // The empty image only holds the place; a blend is painted on its first use.
        const auto [place, isNew] = blends_.try_emplace(tile.id(), 0, 0);
        if (isNew) place->second = tile.paint();
        return place->second;
    }
    const art::Image& texture = tile.corners[0]->texture;
    // Quarters count from the top left along the rows: 3 is the right one of the lower two.
    for (int y = 0; y < tileSide; ++y)
        for (int x = 0; x < tileSide; ++x)
            plain_.at(x, y) = texture.at(x + tile.quarter % 2 * tileSide, y + tile.quarter / 2 * tileSide);
    return plain_;
}

} // namespace jade::mapgen
