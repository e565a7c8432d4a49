#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <set>
#include <string>

namespace jade {

/// What of a layer (or a piece on it) is drawn where it may be seen: pictures, texts and figures, cut by the
/// masks above them.
inline std::vector<std::pair<const Node*, Rect>> drawnPieces(const Node& layer) {
    std::vector<std::pair<const Node*, Rect>> pieces;
    for (const Graphic* graphic : layer.getComponentsInChildren<Graphic>()) {
        const Node& node = graphic->node();
        if (graphic->getColor().a == 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic); image && !image->sprite()) continue;
        if (const auto* text = dynamic_cast<const Text*>(graphic); text && text->text().empty()) continue;
        Rect seen = node.worldRect();
        for (const Node* above = node.parent(); above; above = above->parent())
            if (above->getComponent<Mask>()) seen = seen.intersection(above->worldRect());
        if (!seen.empty()) pieces.emplace_back(&node, seen);
    }
    return pieces;
}

/// The clear space between two boxes, across or along, whichever is wider; negative by the depth of their
/// overlap where they overlap.
inline float apart(const Rect& one, const Rect& other) {
    const Vec2 gap = glm::max(one.min - other.max, other.min - one.max);
    return std::max(gap.x, gap.y);
}

/// The part of a text's box that its letters take.
inline Rect inked(const Text& text) {
    const Rect box = text.node().rect();
    const Vec2 size = glm::min(Vec2(text.preferredWidth(), text.preferredHeight()), box.size());
    const Vec2 corner = box.min + (box.size() - size) * text.style().align;
    return text.node().toWorld().bounds({corner, corner + size});
}

/// Where one letter of a text begins across, on the canvas: the value that a text writes after its label.
inline float letterStartAcross(Text& text, std::size_t letter) {
    const Rect caret = text.block().caretAt(letter);
    const Rect box = text.node().rect();
    const Vec2 corner(box.min.x, box.max.y);
    return text.node().toWorld().bounds({caret.min + corner, caret.max + corner}).min.x;
}

/// Where the letters of each of these texts begin across, to the nearest canvas unit: the texts of one column
/// begin in one place.
inline std::set<long> startsAcross(const std::vector<Node*>& texts) {
    std::set<long> starts;
    for (Node* node : texts) starts.insert(std::lround(inked(node->get<Text>()).min.x));
    return starts;
}

/// What of a piece is read or pressed, where it is seen through the masks above it: the letters of its texts
/// and the whole of its buttons. A button's caption counts as the button.
inline std::vector<std::pair<const Node*, Rect>> readablePieces(const Node& top) {
    std::vector<std::pair<const Node*, Rect>> pieces;
    const auto add = [&](const Node& node, Rect seen) {
        for (const Node* above = node.parent(); above; above = above->parent())
            if (above->getComponent<Mask>()) seen = seen.intersection(above->worldRect());
        if (!seen.empty()) pieces.emplace_back(&node, seen);
    };
    for (const Text* text : top.getComponentsInChildren<Text>())
        if (text->node().isShown() && !text->text().empty() && !text->node().getComponentInParents<Button>())
            add(text->node(), inked(*text));
    for (const Button* button : top.getComponentsInChildren<Button>())
        if (button->node().isShown()) add(button->node(), button->node().worldRect());
    return pieces;
}

/// The texts and buttons of a piece that cover one another, a line for each pair; a button may hold others.
inline std::vector<std::string> crowding(const Node& top) {
    const auto pieces = readablePieces(top);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (const Node &one = *pieces[i].first, &other = *pieces[j].first;
                !one.isInside(other) && !other.isInside(one) && pieces[i].second.overlaps(pieces[j].second))
                found.push_back(pieces[i].first->path() + " on " + pieces[j].first->path());
    return found;
}

} // namespace jade
