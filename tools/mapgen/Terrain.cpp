/*
 * Keeps one ground for each corner of a grid of tiles and works out how they meet in between.
 * `lay` replaces corners, `tile` gathers four of them, and `layersAt` turns those into a depth for
 * each ground. Both `paint` and `at` start from these depths, so a change to `layersAt` alters the
 * pictures and the ground found at a point together.
 */
#include "mapgen/Terrain.h"

#include "art/Noise.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ranges>

namespace jade::mapgen {
namespace {

// Flat at both ends: 0.25 becomes about 0.16, 0.5 stays 0.5, and what lies outside 0 to 1 is cut
// off.
double eased(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// How far edges stray from the straight line, for each pixel of the texture.
std::vector<double> makeStrays() {
    constexpr int wavesAcross = 3, fraysAcross = 32;
    std::vector<double> strays;
    for (int y = 0; y < textureSide; ++y)
        for (int x = 0; x < textureSide; ++x) {
            const auto noise = [&](int across, int octaves) {
                // Three waves over 256 pixels make bends of about 85 pixels, and 32 frays make
                // notches of 8.
                const double scale = double(across) / textureSide;
                return art::Noise{7, octaves, across, across}.at(x * scale, y * scale) - 0.5;
            };
            strays.push_back(1.1 * noise(wavesAcross, 3) + 0.3 * noise(fraysAcross, 2));
        }
    return strays;
}

double stray(double x, double y) {
    static const std::vector<double> strays = makeStrays();
    // Rows follow one another as `makeStrays` pushed them. The remainder takes 256 back to 0,
    // which joins the last tile to the first. Neither coordinate may be negative.
    return strays[size_t(y) % textureSide * textureSide + size_t(x) % textureSide];
}

art::Color colorAt(const std::vector<art::Gradient::Stop>& stops, double depth) {
    // Finds the first stop beyond `depth`, so the two offsets below always differ. Stops must be
    // in rising order; before the first and from the last on, the edge is transparent. Between
    // stops at -0.2 and 0.2, a depth of 0.1 mixes in 0.75 of the second.
    const auto next = std::ranges::upper_bound(stops, depth, {}, &art::Gradient::Stop::offset);
    if (next == stops.begin() || next == stops.end()) return {0, 0, 0, 0};
    const auto& last = *std::prev(next);
    return mix(last.color, next->color, (depth - last.offset) / (next->offset - last.offset));
}

art::Pixel blend(art::Pixel lower, art::Pixel upper, double share, art::Color edge) {
    const auto channel = [&](uint8_t from, uint8_t to, double over) {
        // The edge colour goes over the mixed grounds: 100 and 200 at a share of 0.5 give 150, and
        // black with an alpha of 0.4 makes that 90.
        const double mixed = from + (to - from) * share;
        return uint8_t(std::lrint(mixed + (255 * over - mixed) * edge.a));
    };
    return {channel(lower.b, upper.b, edge.b), channel(lower.g, upper.g, edge.g),
            channel(lower.r, upper.r, edge.r), 255};
}

} // namespace

bool Tile::isPlain() const {
    return std::ranges::count(corners, corners[0]) == std::ssize(corners);
}

std::string Tile::id() const {
    return fmt::format("{}_{}_{}_{}_{}", corners[0]->name, corners[1]->name, corners[2]->name,
                       corners[3]->name, quarter);
}

/// Each ground lies over the lower ones by its share of the corners that they have between them. Along a side
/// only the two corners of that side count, so neighbours always fit.
std::vector<Layer> Tile::layersAt(double x, double y) const {
    const double u = x / tileSide, v = y / tileSide;
    const std::array across{1 - u, u, 1 - u, u}, down{1 - v, 1 - v, v, v};
    const int column = quarter % 2, row = quarter / 2;
    // The quarter's offset lets ragged edges run on from one tile into the next.
    const double straying = stray(x + column * tileSide, y + row * tileSide);

    auto grounds = corners;
    // `unique` drops only neighbours that are equal, so different grounds must have different
    // ranks.
    std::ranges::sort(grounds, {}, &Ground::rank);
    std::vector<Layer> layers;
    layers.reserve(corners.size());
    for (const Ground* ground :
         std::ranges::subrange(grounds.begin(), std::ranges::unique(grounds).begin())) {
        double own = 0, all = 0;
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            // Easing twice makes the weight change abruptly halfway between corners, which gives
            // square outlines.
            const double weight = ground->isSquare ? eased(eased(across[corner])) * eased(eased(down[corner]))
                                                   : across[corner] * down[corner];
            if (corners[corner] == ground) own += weight;
            if (corners[corner]->rank <= ground->rank) all += weight;
        }
        // With the higher ground on the two right corners, three quarters of the way across it has
        // 0.75 of the weight and a depth of 0.5. The lowest ground has all the weight it is
        // compared with, so 1, or -1 where it has none. Straying fades out towards both.
        const double depth = all > 0 ? 2 * own / all - 1 : -1;
        layers.push_back(
            {ground, std::clamp(depth + straying * ground->roughness * (1 - depth * depth), -1.0, 1.0)});
    }
    return layers;
}

art::Image Tile::paint() const {
    art::Image image(tileSide, tileSide);
    for (int y = 0; y < tileSide; ++y)
        for (int x = 0; x < tileSide; ++x)
            for (const auto& [ground, depth] : layersAt(x + 0.5, y + 0.5))
                image.at(x, y) =
                    blend(image.at(x, y),
                          ground->texture.at(x + quarter % 2 * tileSide, y + quarter / 2 * tileSide),
                          eased(0.5 + depth / (2 * ground->softness)), colorAt(ground->edge, depth));
    return image;
}

// Rounds up to whole textures: a width of 1000 gives a reach of 4 tiles on each side, and 9
// corners across.
Terrain::Terrain(Point size, const Ground& base)
    : reach_(2 * int(std::ceil(size.x / 2 / textureSide)), 2 * int(std::ceil(size.y / 2 / textureSide))),
      corners_(size_t(2 * reach_.x + 1) * (2 * reach_.y + 1), &base) {}

size_t Terrain::indexOf(int column, int row) const {
    // Beyond the grid the nearest corner on the rim answers, so places off the map still have a
    // ground.
    return size_t(std::clamp(row, -reach_.y, reach_.y) + reach_.y) * (2 * reach_.x + 1) +
           (std::clamp(column, -reach_.x, reach_.x) + reach_.x);
}

void Terrain::lay(const Ground& ground, const std::function<bool(Point, const Ground&)>& isInside) {
    for (int row = -reach_.y; row <= reach_.y; ++row)
        for (int column = -reach_.x; column <= reach_.x; ++column) {
            const Ground*& corner = corners_[indexOf(column, row)];
            if (isInside(Point(column, row) * double(tileSide), *corner)) corner = &ground;
        }
}

Tile Terrain::tile(int column, int row) const {
    const auto corner = [&](int right, int up) { return corners_[indexOf(column + right, row + up)]; };
    // Rows run north but quarters run down, hence the inverted row: tile (0, 0) is quarter 2.
    // Masking bits also works for negative numbers, where % would give -1.
    return {{corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)}, (column & 1) + 2 * (~row & 1)};
}

Layer Terrain::at(Point point) const {
    // `floor` keeps negative places right: x = -10 lies in column -1, 118 pixels from its left
    // side. The vertical offset is turned round, because `layersAt` counts from the top.
    const int column = int(std::floor(point.x / tileSide)), row = int(std::floor(point.y / tileSide));
    const auto layers =
        tile(column, row).layersAt(point.x - column * tileSide, (row + 1) * tileSide - point.y);
    Layer shown{layers.front().ground, 1};
    // A higher ground with a depth of 0 or more takes over. One at -0.3 stays hidden, but limits
    // the depth of what shows to 0.3.
    for (const Layer& layer : layers)
        shown = layer.depth >= 0 ? layer : Layer{shown.ground, std::min(shown.depth, -layer.depth)};
    return shown;
}

} // namespace jade::mapgen
