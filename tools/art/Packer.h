#pragma once

#include "art/Image.h"

#include <span>

namespace jade::art {

struct Placement {
    size_t page = 0;
    /// Where the pixels lie on the page; for a turned image its sides are swapped.
    Box box;
    /// Stored a quarter turn clockwise.
    bool turned = false;
};

struct Packing {
    std::vector<Image> pages;
    /// One for each image, in the order given.
    std::vector<Placement> placements;
};

/// Lays images out on as few pages as it can, none larger than `pageSide` either way. Equal images share a
/// place, and a clear gap keeps neighbours from showing through filtering.
Packing pack(std::span<const Image> images, int pageSide, bool mayTurn);

} // namespace jade::art
