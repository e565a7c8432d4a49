/*
 * Packs images onto pages in horizontal shelves. pack() decides which images lie down, sorts them
 * by height, lets Shelves give each distinct image a place, and has drawPages() paste the pixels.
 * Placements stay in the caller's order throughout; only a list of indices is sorted.
 */
#include "art/Packer.h"

#include "art/Value.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace jade::art {
namespace {

// Kept to the right of and below each box, but not along the borders of the page.
constexpr int gap = 2;

/// Fills pages row by row. Boxes must come tallest first.
class Shelves {
public:
    Shelves(int width, int height) : width_(width), height_(height) {}

    void place(Placement& placement) {
        Box& box = placement.box;
        // Width is the only test needed: boxes come tallest first, so an existing shelf is high
        // enough for any later one.
        auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.used + box.w <= width_; });
        if (shelf == shelves_.end()) {
            Shelf next{0, 0, box.h};
            if (!shelves_.empty())
                next = {shelves_.back().page, shelves_.back().y + shelves_.back().height + gap, box.h};
            // A shelf that would pass the bottom opens a new page; earlier pages can still fill up
            // sideways.
            if (next.y + box.h > height_) next = {next.page + 1, 0, box.h};
            shelf = shelves_.insert(shelves_.end(), next);
        }
        placement.page = shelf->page;
        box.x = shelf->used;
        box.y = shelf->y;
        // The gap is counted after the box, so the last box may touch the border: at width 100, a
        // box of 40 leaves room for one of exactly 58.
        shelf->used += box.w + gap;
    }

private:
    struct Shelf {
        size_t page;
        int y, height, used = 0;
    };

    int width_, height_;
    std::vector<Shelf> shelves_;
};

/// A small set gets a roughly square page rather than one long row.
int shelfWidth(std::span<const Placement> placements, int pageSide) {
    constexpr double slack = 1.3;
    double area = 0;
    int widest = 0;
    for (const auto& [page, box, turned] : placements) {
        // This check also keeps `widest` within `pageSide`, as the clamp below requires.
        if (box.w > pageSide || box.h > pageSide) throw Error("a picture is larger than the page");
        area += double(box.w + gap) * (box.h + gap);
        widest = std::max(widest, box.w);
    }
    // Four images of 30 by 30 take up 4096 with gaps, so the width is 64 * 1.3, cut to 83, and two
    // fit on a shelf.
    return std::clamp(int(std::sqrt(area) * slack), widest, pageSide);
}

std::vector<Image> drawPages(std::span<const Image> images, std::span<const Placement> placements) {
    std::vector<Box> extents;
    for (const auto& [page, box, turned] : placements) {
        // Each page starts at one pixel and grows to hold its boxes, so it ends no larger than its
        // content needs.
        extents.resize(std::max(extents.size(), page + 1), {0, 0, 1, 1});
        extents[page] = extents[page].united(box);
    }
    std::vector<Image> pages;
    for (const Box& extent : extents) pages.emplace_back(extent.w, extent.h);
    for (size_t index = 0; index < images.size(); ++index) {
        const auto& [page, box, turned] = placements[index];
        pages[page].paste(turned ? images[index].turnedClockwise() : images[index], box.x, box.y);
    }
    return pages;
}

} // namespace

Packing pack(std::span<const Image> images, int pageSide, bool mayTurn) {
    std::vector<Placement> placements;
    for (const Image& image : images) {
        // Lying down, images make lower shelves and so waste less above the shorter ones.
        const bool turned = mayTurn && image.height > image.width;
        placements.push_back({0, turned ? Box{0, 0, image.height, image.width} : image.box(), turned});
    }
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal heights in the given order, so the layout is repeatable.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return placements[index].box.h; });

    Shelves shelves(shelfWidth(placements, pageSide), pageSide);
    for (auto next = order.begin(); next != order.end(); ++next) {
        // Searches only the images already placed, so a twin's page, box and turn are final when
        // copied.
        const auto twin =
            std::find_if(order.begin(), next, [&](size_t index) { return images[index] == images[*next]; });
        if (twin != next)
            placements[*next] = placements[*twin];
        else
            shelves.place(placements[*next]);
    }
    return {drawPages(images, placements), placements};
}

} // namespace jade::art
