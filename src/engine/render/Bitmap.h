#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with the alpha not multiplied in.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t fill = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Reads a PNG or JPEG file's bytes.
    static std::optional<Bitmap> decode(std::string_view file);
    std::string encodePng() const;

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace jade
