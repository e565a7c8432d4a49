#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"

namespace jade {

void Camera::draw(const Node& top, DrawList& list, float pixelsPerUnit) {
    list.setView(position, zoom * pixelsPerUnit);
    view_ = list.view();
    items_.clear();
    for (const auto& child : top.childNodes())
        if (child->GetActive() && !child->getComponent<Canvas>()) gather(*child, 0);
    std::ranges::sort(items_, {}, &Item::order);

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
        const int layer = static_cast<int>(renderer->sortingLayer);
        items_.push_back(
            {{layer, renderer->sortingOrder, height + renderer->offsetY, items_.size()}, renderer});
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
