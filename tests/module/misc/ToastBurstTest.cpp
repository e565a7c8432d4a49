#include "component/UISprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/DrawnPieces.h"
#include "tour/Tour.h"

namespace jade {
namespace {

using LevelUp = OnPracticeServer;

float alphaOf(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->parent())
        if (const auto* group = at->getComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

/// Where something that passes can be read: its pictures and letters, while it has not faded.
std::vector<Rect> readableAreas(const Node& top) {
    std::vector<Rect> areas;
    if (alphaOf(top) < 0.3f) return areas;
    for (const Graphic* graphic : top.getComponentsInChildren<Graphic>()) {
        const Node& node = graphic->node();
        // The sparkles of an effect may well stand behind a text.
        if (node.getComponentInParents<UISprite>()) continue;
        if (graphic->getColor().a <= 0 || node.toWorld().determinant() == 0) continue;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text && text->text().empty()) continue;
        areas.push_back(text ? inked(*text) : node.worldRect());
    }
    return areas;
}

bool overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
    return std::ranges::any_of(some, [&](const Rect& one) {
        return std::ranges::any_of(others, [&](const Rect& other) { return one.overlaps(other); });
    });
}

/// The toasts stand above the hero's name and his guild's line on every shape of screen; on a narrow or a
/// long screen that leaves them no room under the band of a new feature's fly-in, so they share its band, and
/// a toast still up when a level opens a feature lies on the fly-in's banner for that moment. It is the rarer
/// of the two meetings; every other pair stays apart.
bool isToastOverFlyIn(const std::string& one, const std::string& other) {
    const auto isToast = [](const std::string& path) {
        return path.find("/Tip(Clone)/systemTip/") != path.npos;
    };
    const auto isFlyIn = [](const std::string& path) { return path.ends_with("/SystemOpenPanel(Clone)"); };
    return (isToast(one) && isFlyIn(other)) || (isFlyIn(one) && isToast(other));
}

TEST_F(LevelUp, LaysEachOfItsPopupsOutReadably) {
    // Entering the world has just told that the hero stands in the safe zone. Several levels come at once,
    // with their experience, their attributes and the features that they open.
    console("exp 3000000");
    std::size_t most = 0;
    for (int step = 0; step < 4 * 60; ++step) {
        std::vector<std::pair<std::string, std::vector<Rect>>> areas;
        for (const Node* piece : passing(*this))
            if (piece->name() != "FlyTo") // An icon on its way crosses whatever lies on its road.
                if (auto found = readableAreas(*piece); !found.empty())
                    areas.emplace_back(piece->path(), std::move(found));
        most = std::max(most, areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (!isToastOverFlyIn(areas[i].first, areas[j].first))
                    ASSERT_FALSE(overlap(areas[i].second, areas[j].second))
                        << areas[i].first << " covers " << areas[j].first << " after " << step << " frames";
        frame();
    }
    EXPECT_GE(most, 6);
}

} // namespace
} // namespace jade
