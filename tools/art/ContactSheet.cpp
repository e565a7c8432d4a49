/*
 * Lays out the images that pass a filter in rows on one sheet, each with its label below. While
 * images are drawn, matching ones are copied into a list; render then places all cells, which
 * gives the sheet's size, and paints them.
 */
#include "art/ContactSheet.h"

#include "art/Cairo.h"

#include <algorithm>

namespace jade::art {
namespace {

constexpr int sheetWidth = 1640, tallestSheet = 8000, margin = 8, captionHeight = 16, narrowestCell = 64;

std::string afterSpace(const std::string& text) {
    const size_t space = text.find(' ');
    return space == text.npos ? "" : text.substr(space + 1);
}

void drawCell(cairo_t* cairo, const Box& cell, const std::string& label, Image& image, double zoom) {
    cairo_save(cairo);
    cairo_translate(cairo, cell.x, cell.y);
    cairo_rectangle(cairo, 0, 0, cell.w, cell.h);
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, 0.8, 0.8, 0.8);
    cairo_move_to(cairo, 0, cell.h - 4);
    // Looks for the last slash before the first space, so a slash in the part's name does not
    // count: "ui/a.png top" becomes "a.png top". Without a slash, npos + 1 is 0 and the whole
    // label stays.
    cairo_show_text(cairo, label.substr(label.rfind('/', label.find(' ')) + 1).c_str());
    // Scaled after the caption is drawn, so the zoom changes the image and not the text.
    cairo_scale(cairo, zoom, zoom);
    cairo_set_source_rgb(cairo, 0.2, 0.22, 0.23);
    cairo_rectangle(cairo, 0, 0, image.width, image.height);
    cairo_fill(cairo);
    cairo_set_source_surface(cairo, surfaceOver(image).get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

} // namespace

ContactSheet::ContactSheet(const std::string& filter)
    : outputs_(filter.substr(0, filter.find(' '))), parts_(afterSpace(filter)) {}

bool ContactSheet::wants(const std::string& path) {
    return std::regex_search(path, outputs_);
}

void ContactSheet::drawn(const std::string& label, const Image& image) {
    const std::string part = afterSpace(label);
    // An image without a part name is kept whatever the part pattern is.
    if (part.empty() || std::regex_search(part, parts_)) entries_.emplace_back(label, image);
}

Image ContactSheet::render(double zoom) {
    std::vector<Box> cells;
    Box used{0, 0, 1, 1};
    int x = margin, y = margin;
    for (const auto& [label, image] : entries_) {
        const int width = std::max(narrowestCell, int(image.width * zoom));
        // A cell too wide for the sheet still goes in if it is the first of its row; used then
        // widens the sheet.
        if (x > margin && x + width > sheetWidth) x = margin, y = used.h;
        cells.push_back({x, y, width, int(image.height * zoom) + captionHeight});
        used = used.united(cells.back().grown(margin));
        x += width + margin;
    }
    // Cells below the height limit are cut off.
    Image sheet(used.w, std::min(used.h, tallestSheet));
    // The context holds its own reference to the surface, so the temporary pointer may go.
    const CairoPtr<cairo_t> cairo(cairo_create(surfaceOver(sheet).get()));
    cairo_set_source_rgb(cairo.get(), 0.15, 0.16, 0.17);
    cairo_paint(cairo.get());
    cairo_select_font_face(cairo.get(), "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo.get(), 11);
    for (size_t index = 0; index < cells.size(); ++index)
        drawCell(cairo.get(), cells[index], entries_[index].first, entries_[index].second, zoom);
    return sheet;
}

} // namespace jade::art
