#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace jade::art {

/// Whole pixels from the top left.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    Box grown(int margin) const;
    Box united(const Box& other) const;
    Box intersected(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// In the order of Cairo's 32-bit format on a little-endian machine.
struct Pixel {
    uint8_t b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// A picture with premultiplied alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}
    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    Box box() const { return {0, 0, width, height}; }
    bool operator==(const Image&) const = default;

    /// The smallest box around all that is visible.
    Box inkBox() const;
    Image cropped(const Box& part) const;
    Image turnedClockwise() const;
    void paste(const Image& source, int x, int y);
};

/// The pixels with straight alpha. Transparent pixels next to visible ones take their colour, so that
/// filtering between the two leaves no dark fringe.
std::vector<Pixel> straightPixels(const Image& image);

void writePng(const Image& image, const std::filesystem::path& file);

} // namespace jade::art
