/*
 * Reads an element's effect attributes, scales them to pixels and applies them to an area of an
 * image in a fixed order. The ones that follow the shape work on a Plane, a float copy of the
 * alpha channel that is blurred or thickened and then steers how pixels are tinted or painted
 * behind. Tinting keeps alpha, while painting behind raises it, so each later effect sees the
 * silhouette that the earlier ones left. Colours are premultiplied by alpha throughout.
 */
#include "art/Effects.h"

#include "art/Noise.h"
#include "art/Recipe.h"

#include <algorithm>
#include <cmath>

namespace jade::art {
namespace {

/// One channel of an area of an image, from 0 to 1.
struct Plane {
    int width, height;
    std::vector<float> cells;

    Plane(const Image& image, const Box& area, uint8_t Pixel::*channel = &Pixel::a)
        : width(area.w), height(area.h), cells(size_t(area.w) * area.h) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                at(x, y) = image.at(area.x + x, area.y + y).*channel * (1 / 255.f);
    }
    float& at(int x, int y) { return cells[size_t(y) * width + x]; }
    float sample(int x, int y, float outside = 0) const {
        return x < 0 || y < 0 || x >= width || y >= height ? outside : cells[size_t(y) * width + x];
    }

    /// Three box filters each way come close to a Gaussian that fades out at `size`.
    void blur(double size) {
        if (size <= 0) return;
        // Each pass writes here and swaps it with the cells, so one buffer serves all passes.
        // Three passes of radius size / 3 reach size cells in all, and the second transpose
        // restores the orientation.
        std::vector<float> scratch(cells.size());
        for (int direction = 0; direction < 2; ++direction) {
            for (int pass = 0; pass < 3; ++pass) boxFilterDown(float(size / 3), scratch);
            transpose(scratch);
        }
    }

    /// Thickens the silhouette by `size`, from each cell's distance to it.
    void dilate(double size) {
        constexpr float far = 1e6f, faint = 0.3f, diagonal = 1.414f;
        // Cells become distances: a covered cell starts at what it lacks, 0.8 at 0.2, and the rest
        // start far away.
        for (float& cell : cells) cell = cell > faint ? 1 - cell : far;
        // The first sweep carries distances down and to the right. Reversing the cells turns the
        // plane half round, so the same loop then covers the other directions, and the second
        // reversal turns it back.
        for (int sweep = 0; sweep < 2; ++sweep) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    at(x, y) = std::min({at(x, y), sample(x - 1, y, far) + 1, sample(x, y - 1, far) + 1,
                                         sample(x - 1, y - 1, far) + diagonal,
                                         sample(x + 1, y - 1, far) + diagonal});
            std::ranges::reverse(cells);
        }
        // For a size of 2, a distance of 2 gives full cover, 2.5 a half and 3 none, which leaves a
        // soft edge one cell wide.
        for (float& cell : cells) cell = std::clamp(float(size) + 1 - cell, 0.f, 1.f);
    }

private:
    /// Works on whole rows at a time, which vectorises. The radius may be fractional.
    void boxFilterDown(float radius, std::vector<float>& result) {
        const int whole = int(radius);
        // A radius of 1.5 takes three whole rows and half of one on either side, four in weight,
        // so the scale is 1 / 4.
        const float part = radius - float(whole), scale = 1 / (2 * radius + 1);
        // Stands for the rows outside the plane, so shapes fade towards its edges as if nothing
        // lay beyond.
        const std::vector<float> nothing(width);
        const auto row = [&](int y) { return y < 0 || y >= height ? nothing.data() : &at(0, y); };
        std::vector<float> sums(width);
        // Holds the rows below the first one in advance; the loop adds the last row of the window
        // itself before it writes.
        for (int y = 0; y < whole; ++y)
            for (int x = 0; x < width; ++x) sums[x] += row(y)[x];
        for (int y = 0; y < height; ++y) {
            const float *entering = row(y + whole), *above = row(y - whole - 1), *below = row(y + whole + 1);
            float* out = &result[size_t(y) * width];
            for (int x = 0; x < width; ++x) {
                // The row above leaves the running sum and then counts once more with its
                // fractional weight.
                sums[x] += entering[x] - above[x];
                out[x] = (sums[x] + part * (above[x] + below[x])) * scale;
            }
        }
        cells.swap(result);
    }

    void transpose(std::vector<float>& result) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) result[size_t(x) * height + y] = at(x, y);
        cells.swap(result);
        // The cells are now stored the other way round, so at and sample need the sizes swapped as
        // well.
        std::swap(width, height);
    }
};

uint8_t toByte(double value) {
    return uint8_t(std::lrint(std::clamp(value, 0.0, 255.0)));
}

/// Moves the pixel's colour towards `color` and keeps its alpha.
void tint(Pixel& pixel, const Color& color, double share) {
    share = std::clamp(share * color.a, 0.0, 1.0);
    // The target is the colour times the pixel's alpha, which keeps the result premultiplied.
    pixel.r = toByte(pixel.r + (color.r * pixel.a - pixel.r) * share);
    pixel.g = toByte(pixel.g + (color.g * pixel.a - pixel.g) * share);
    pixel.b = toByte(pixel.b + (color.b * pixel.a - pixel.b) * share);
}

void paintBehind(Pixel& pixel, const Color& color, double coverage) {
    if (pixel.a == 255 || coverage <= 0) return;
    // Fills just what the pixel leaves open: alpha 155 and a coverage of 0.5 with an opaque colour
    // add 50, for 205.
    const double added = std::min(coverage, 1.0) * color.a * (255 - pixel.a);
    pixel = {toByte(pixel.b + color.b * added), toByte(pixel.g + color.g * added),
             toByte(pixel.r + color.r * added), toByte(pixel.a + added)};
}

/// Lightens for a positive amount and darkens for a negative one.
void shade(Pixel& pixel, double amount) {
    constexpr Color highlight{1, 0.98, 0.88}, shadow{0.05, 0.02, 0.03};
    tint(pixel, amount > 0 ? highlight : shadow, std::abs(amount));
}

// Passes x and y relative to the area, which are the coordinates of a Plane made from the same
// area.
template <class Change>
void forEachPixel(Image& image, const Box& area, Change change) {
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) change(image.at(area.x + x, area.y + y), x, y);
}

Plane softSilhouette(const Image& image, const Box& area, double size) {
    Plane plane(image, area);
    plane.blur(size);
    return plane;
}

/// Treats the softened silhouette as a relief, lit from above and a little to the left.
void emboss(Image& image, const Box& area, double size, double strength) {
    const Plane relief = softSilhouette(image, area, size);
    forEachPixel(image, area, [&](Pixel& pixel, int x, int y) {
        if (!pixel.a) return;
        const double across = relief.sample(x + 1, y) - relief.sample(x - 1, y);
        const double down = relief.sample(x, y + 1) - relief.sample(x, y - 1);
        // At a top edge the relief rises downwards, so the amount is positive and lightens; a
        // bottom edge darkens. The factor size + 1 makes up for the flatter slopes of a wider
        // blur.
        shade(pixel, (0.45 * across + 0.9 * down) * (size + 1) * 0.42 * strength);
    });
}

void blurChannels(Image& image, const Box& area, double size) {
    // All four channels get the same blur, so the colours still match their alpha. Each is read
    // before it is written and none depends on another.
    for (auto channel : {&Pixel::b, &Pixel::g, &Pixel::r, &Pixel::a}) {
        Plane plane(image, area, channel);
        plane.blur(size);
        forEachPixel(image, area,
                     [&](Pixel& pixel, int x, int y) { pixel.*channel = toByte(plane.at(x, y) * 255); });
    }
}

double numberAt(const std::vector<Value>& values, size_t index, double fallback) {
    return index < values.size() ? values[index].number() : fallback;
}

} // namespace

Effects::Effects(Element& element, double pixelsPerUnit) {
    // An absent attribute or a false first value gives no halo. After colour and size, a shifted
    // halo reads dx and dy, while an unshifted one reads its strength as the third value.
    const auto halo = [&](std::string_view attribute, bool shifted) -> std::optional<Halo> {
        const auto values = element.values(attribute);
        if (values.empty() || !values.front().truth()) return {};
        Halo result{values.front().color(), numberAt(values, 1, 1) * pixelsPerUnit};
        if (!shifted) result.strength = numberAt(values, 2, 1);
        if (shifted) result.dx = numberAt(values, 2, 0) * pixelsPerUnit;
        if (shifted) result.dy = numberAt(values, 3, 0) * pixelsPerUnit;
        return result;
    };
    const auto grain = element.values("grain"), bevel = element.values("bevel");
    grain_ = numberAt(grain, 0, 0);
    // At least one pixel, since apply divides by it.
    grainSize_ = std::max(1.0, numberAt(grain, 1, 1) * pixelsPerUnit);
    inner_ = halo("inner", true);
    rim_ = halo("rim", true);
    bevel_ = numberAt(bevel, 0, 0) * pixelsPerUnit;
    bevelStrength_ = numberAt(bevel, 1, 1);
    outline_ = halo("outline", false);
    glow_ = halo("glow", false);
    shadow_ = halo("shadow", true);
    blur_ = element.number("blur", 0) * pixelsPerUnit;
}

// Tests the same conditions as apply, so a new effect has to be added to both, and to reach if it
// spreads.
bool Effects::any() const {
    return grain_ > 0 || inner_ || rim_ || bevel_ > 0 || outline_ || glow_ || shadow_ || blur_ > 0;
}

// Sizes are added up and not compared, because later effects build on the spread of earlier ones.
// A bevel of 2, an outline of 3 and a shadow of size 4 shifted by 1 and 5 give 2 + 3 + 3 + 4 + 5 =
// 17, with the fixed 3 included.
int Effects::reach() const {
    double reach = bevel_ + blur_ + 3;
    for (const auto& halo : {inner_, rim_, outline_, glow_, shadow_})
        if (halo) reach += halo->size + std::max(std::abs(halo->dx), std::abs(halo->dy));
    return int(reach);
}

void Effects::apply(Image& image, const Box& area) const {
    if (grain_ > 0)
        forEachPixel(image, area, [&](Pixel& pixel, int x, int y) {
            if (!pixel.a) return;
            // Noise is taken at the position in the image, so the grain runs on unbroken between
            // neighbouring areas.
            const double level = Noise{.octaves = 3}.at((area.x + x) / grainSize_, (area.y + y) / grainSize_);
            shade(pixel, (level - 0.5) * 2 * grain_);
        });
    for (const auto& halo : {inner_, rim_}) {
        if (!halo) continue;
        const Plane cover = softSilhouette(image, area, halo->size);
        const int dx = int(std::lround(halo->dx)), dy = int(std::lround(halo->dy));
        // Unshifted, the softened silhouette only falls to a half at the edge.
        const double gain = dx || dy ? 1 : 2;
        forEachPixel(image, area, [&](Pixel& pixel, int x, int y) {
            if (pixel.a) tint(pixel, halo->color, std::min(1.0, gain * (1 - cover.sample(x - dx, y - dy))));
        });
    }
    if (bevel_ > 0) emboss(image, area, bevel_, bevelStrength_);
    if (outline_) {
        // Taken before anything is painted behind, so the outline follows the shape alone.
        Plane cover(image, area);
        cover.dilate(outline_->size);
        forEachPixel(image, area, [&](Pixel& pixel, int x, int y) {
            paintBehind(pixel, outline_->color, cover.at(x, y));
        });
    }
    // Glow and shadow come after the outline and so surround it too. The shadow is painted behind
    // the glow and takes its silhouette with the glow included.
    for (const auto& halo : {glow_, shadow_}) {
        if (!halo) continue;
        const Plane cover = softSilhouette(image, area, halo->size);
        const int dx = int(std::lround(halo->dx)), dy = int(std::lround(halo->dy));
        forEachPixel(image, area, [&](Pixel& pixel, int x, int y) {
            paintBehind(pixel, halo->color, cover.sample(x - dx, y - dy) * halo->strength);
        });
    }
    // Comes last, so it softens the shape together with everything painted around it.
    if (blur_ > 0) blurChannels(image, area, blur_);
}

} // namespace jade::art
