/*
 * Does the box arithmetic and pixel copying for images, and saves them as PNG. Pixels stay
 * premultiplied in memory; straightPixels() converts a copy just before writePng() hands it to
 * libpng. The copying methods check no bounds, so callers must pass areas that fit.
 */
#include "art/Image.h"

#include "art/Value.h"

#include <algorithm>
#include <bit>
#include <png.h>

namespace jade::art {
namespace {

// libpng gets the pixels as raw bytes, so a Pixel must be exactly four of them, without padding.
static_assert(std::endian::native == std::endian::little && sizeof(Pixel) == 4);

Pixel unpremultiplied(int b, int g, int r, int a, uint8_t alpha) {
    // `a` must not be 0. Adding a / 2 rounds to nearest: 64 at alpha 128 becomes 128. The min
    // catches a channel larger than its alpha.
    const auto channel = [a](int value) { return uint8_t(std::min(255, (value * 255 + a / 2) / a)); };
    return {channel(b), channel(g), channel(r), alpha};
}

/// The mean colour of the eight neighbours, weighted by their alpha; itself fully transparent.
Pixel bledInto(const Image& image, int x, int y) {
    int b = 0, g = 0, r = 0, a = 0;
    for (int row = std::max(0, y - 1); row <= std::min(image.height - 1, y + 1); ++row)
        for (int column = std::max(0, x - 1); column <= std::min(image.width - 1, x + 1); ++column) {
            const Pixel& near = image.at(column, row);
            // Premultiplied channels are already weighted by alpha, so dividing their sum by the
            // sum of the alphas gives the weighted mean.
            b += near.b, g += near.g, r += near.r, a += near.a;
        }
    return a ? unpremultiplied(b, g, r, a, 0) : Pixel{};
}

} // namespace

Box Box::grown(int margin) const {
    // An empty box stays empty; a margin would otherwise give it an area.
    return empty() ? *this : Box{x - margin, y - margin, w + 2 * margin, h + 2 * margin};
}

Box Box::united(const Box& other) const {
    // The position of an empty box must not count, or a default Box would pull the union to the
    // origin.
    if (empty() || other.empty()) return empty() ? other : *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

Box Box::intersected(const Box& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const Box common{left, top, std::min(x + w, other.x + other.w) - left,
                     std::min(y + h, other.y + other.h) - top};
    // Boxes that do not meet give zero or negative sizes, which become the one default Box so that
    // results compare equal.
    return common.empty() ? Box{} : common;
}

Box Image::inkBox() const {
    Box ink;
    for (int y = 0; y < height; ++y) {
        int left = 0, right = width;
        while (left < right && !at(left, y).a) ++left;
        while (left < right && !at(right - 1, y).a) --right;
        // A row without ink gives a box of width 0, which united() ignores.
        ink = ink.united({left, y, right - left, 1});
    }
    // With no ink at all, `ink` still carries the position of the last row, so it is reset.
    return ink.empty() ? Box{} : ink;
}

Image Image::cropped(const Box& part) const {
    Image result(part.w, part.h);
    for (int y = 0; y < part.h; ++y) std::copy_n(&at(part.x, part.y + y), part.w, &result.at(0, y));
    return result;
}

Image Image::turnedClockwise() const {
    Image result(height, width);
    // The top row becomes the right column: in an image 3 wide and 2 high, (0, 0) moves to (1, 0).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result.at(height - 1 - y, x) = at(x, y);
    return result;
}

// Replaces the pixels, alpha included, without blending.
void Image::paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
}

std::vector<Pixel> straightPixels(const Image& image) {
    std::vector<Pixel> result = image.pixels;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Neighbours are read from `image`, not from `result`, whose earlier pixels are
            // already converted. Opaque pixels are the same in both forms and stay untouched.
            Pixel& pixel = result[size_t(y) * image.width + x];
            if (pixel.a == 0)
                pixel = bledInto(image, x, y);
            else if (pixel.a < 255)
                pixel = unpremultiplied(pixel.b, pixel.g, pixel.r, pixel.a, pixel.a);
        }
    return result;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(image.width),
                     .height = png_uint_32(image.height),
                     .format = PNG_FORMAT_BGRA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 lets libpng work it out from the width. The temporary vector lives until
    // the call is over.
    if (!png_image_write_to_file(&header, file.c_str(), 0, straightPixels(image).data(), 0, nullptr))
        throw Error("cannot write " + file.string() + ": " + header.message);
}

} // namespace jade::art
