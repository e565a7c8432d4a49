/*
 * Finds the smallest vertical shift that leaves neither the top nor the bottom edge of a box
 * running through a line beneath it. The rectangles of those lines are gathered once, and
 * candidate shifts are then tested against them, nearest first.
 */
#include "component/ClearOfLines.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace jade {
namespace {

/// The tallest strip or button that counts as a line; an item slot is taller.
constexpr float mostLineHeight = 60;

/// The part of a text's box that its letters take.
Rect lettersOf(const Text& text) {
    const Rect box = text.node().rect();
    const Vec2 size = glm::min(Vec2(text.preferredWidth(), text.preferredHeight()), box.size());
    // The room left over is shared out by the alignment: in a box 100 wide, letters 40 wide with
    // an align of 0.5 start 30 from the left edge.
    const Vec2 corner = box.min + (box.size() - size) * text.style().align;
    return text.node().toWorld().bounds({corner, corner + size});
}

/// The lines drawn below `beneath` that lie across the box's width: letters, and strips and buttons whole.
std::vector<Rect> linesUnder(const Rect& box, const Node& beneath) {
    std::vector<Rect> lines;
    const auto keep = [&](const Rect& place) {
        // The comparisons are strict, so a line that only touches the box's side is left out.
        if (place.min.x < box.max.x && box.min.x < place.max.x) lines.push_back(place);
    };
    for (const Graphic* piece : beneath.getComponentsInChildren<Graphic>()) {
        if (!piece->node().isShown() || piece->getColor().a == 0) continue;
        if (const auto* text = dynamic_cast<const Text*>(piece)) {
            if (!text->text().empty()) keep(lettersOf(*text));
        } else if (const auto* image = dynamic_cast<const Image*>(piece); image && image->sprite()) {
            if (const Rect place = piece->node().worldRect(); place.size().y <= mostLineHeight) keep(place);
        }
    }
    // A button whose image was kept above is listed twice, which changes nothing for a test that
    // asks for any match.
    for (const Button* button : beneath.getComponentsInChildren<Button>())
        if (const Rect place = button->node().worldRect();
            button->node().isShown() && place.size().y <= mostLineHeight)
            keep(place);
    return lines;
}

} // namespace

std::optional<float> shiftClearOfLines(const Rect& box, const Node& beneath, const Rect& screen, float most,
                                       float step) {
    const std::vector<Rect> lines = linesUnder(box, beneath);
    const auto cutsALine = [&lines](float edge) {
        return std::ranges::any_of(
            lines, [edge](const Rect& line) { return line.min.y < edge && edge < line.max.y; });
    };
    // With the defaults this tries 0, 2, -2, 4, -4 and so on to 48, so the upper of two equally
    // near places wins. `step` must be above 0 for the search to advance.
    for (float distance = 0; distance <= most; distance += step)
        for (const float shift : {distance, -distance}) {
            const float bottom = box.min.y + shift, top = box.max.y + shift;
            if (bottom < screen.min.y || top > screen.max.y || cutsALine(bottom) || cutsALine(top)) continue;
            return shift;
        }
    return std::nullopt;
}

} // namespace jade
