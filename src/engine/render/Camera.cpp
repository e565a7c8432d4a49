#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"

#include <bit>

namespace jade {
namespace {

/// Sorting is the dearest step of a crowded frame, so what it compares is one number.
std::uint64_t depthOf(const WorldRenderer& renderer, float height) {
    constexpr int mostOrder = 1 << 23;
    const auto order =
        static_cast<std::uint64_t>(std::clamp(renderer.sortingOrder, -mostOrder, mostOrder - 1) + mostOrder);
    // A float's bits rise with its value once those of a negative one are turned round.
    const auto bits = std::bit_cast<std::uint32_t>(height + 0.f);
    const std::uint32_t risingBits = bits >> 31 ? ~bits : bits | 1u << 31;
    return static_cast<std::uint64_t>(renderer.sortingLayer) << 56 | order << 32 | risingBits;
}

} // namespace

void Camera::draw(const Node& top, DrawList& list, float pixelsPerUnit) {
    list.setView(position, zoom * pixelsPerUnit);
    view_ = list.view();
    items_.clear();
    for (const auto& child : top.childNodes())
        if (child->GetActive() && !child->getComponent<Canvas>()) gather(*child, 0);
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.placeInTree < b.placeInTree;
    });

    const Inherited belowAllUi{.sortingOrder = std::numeric_limits<int>::min()};
    for (const Item& item : items_) {
        Quad quad;
        bool isGrey = false;
        if (item.renderer->makeQuad(quad, isGrey))
            list.add({&quad, 1}, item.renderer->node().toWorld(), belowAllUi, isGrey || grey);
    }
}

void Camera::gather(const Node& node, float height) {
    height += node.height();
    for (const auto& component : node.components()) {
        const WorldRenderer* renderer = component->enabled() ? component->asWorldRenderer() : nullptr;
        if (!renderer) continue;
        if (renderer->isAllOutside(view_)) return;
        items_.push_back({depthOf(*renderer, height + renderer->offsetY), items_.size(), renderer});
    }
    for (const auto& child : node.childNodes())
        if (child->GetActive()) gather(*child, height);
}

TexturePtr Camera::drawToTexture(const Node& top, const Rect& area, int width, int height) {
    Camera camera;
    camera.position = area.center();
    camera.zoom =
        std::min(static_cast<float>(width) / area.size().x, static_cast<float>(height) / area.size().y);
    DrawList list;
    list.begin({width, height});
    camera.draw(top, list, 1);
    list.end();

    Renderer renderer(width, height);
    renderer.draw(list);
    return std::make_shared<Texture>(renderer.picture());
}

} // namespace jade
