#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

/// Where a player's name bar draws the name: at the foot of its box, as wide and as high as its lines.
inline Rect playerNameOf(const Node& bar) {
    const Node& name = bar.find<Node>("Text");
    const Text& text = *name.getComponent<Text>();
    const Rect box = name.worldRect();
    const float halfWidth = text.preferredWidth() / 2;
    return {{box.center().x - halfWidth, box.min.y},
            {box.center().x + halfWidth, box.min.y + text.preferredHeight()}};
}

} // namespace jade
