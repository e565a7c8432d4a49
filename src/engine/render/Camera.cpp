#include "engine/render/Camera.h"

#include "engine/nodes/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <bit>
#include <utility>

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

/// Puts the keys in order of depth, keeping the order of the tree among equals. A sort by digits takes the
/// same time for each key however many there are, and skips a digit that all the keys share.
template <class Key>
void sortByDepth(std::vector<Key>& keys, std::vector<Key>& spare) {
    constexpr int digits = 8, values = 256;
    std::array<std::array<std::uint32_t, values>, digits> counts{};
    const auto digitOf = [](const Key& key, int digit) { return key.depth >> (8 * digit) & (values - 1); };
    for (const Key& key : keys)
        for (int digit = 0; digit < digits; ++digit) ++counts[digit][digitOf(key, digit)];
    spare.resize(keys.size());
    for (int digit = 0; digit < digits && !keys.empty(); ++digit) {
        auto& starts = counts[digit];
        if (starts[digitOf(keys.front(), digit)] == keys.size()) continue;
        std::uint32_t next = 0;
        for (std::uint32_t& start : starts) next += std::exchange(start, next);
        for (const Key& key : keys) spare[starts[digitOf(key, digit)]++] = key;
        keys.swap(spare);
    }
}

} // namespace

float Camera::zoomToFill() {
    const Vec2 screen = Stage::instance().screenSize();
    return std::max(screen.x / Stage::designSize.x, screen.y / Stage::designSize.y);
}

void Camera::draw(const Node& top, DrawList& list, float pixelsPerUnit) {
    list.setView(position, zoom() * pixelsPerUnit);
    view_ = list.view();
    items_.clear();
    keys_.clear();
    for (const auto& child : top.childNodes())
        if (child->GetActive() && !child->getComponent<Canvas>()) gather(*child, 0);
    // In a crowd the nodes lie all over memory, so they are read once, in the order of the tree, and what
    // is sorted afterwards is only the keys.
    sortByDepth(keys_, sortedKeys_);

    const Inherited belowAllUi{.sortingOrder = std::numeric_limits<int>::min()};
    for (const Key& key : keys_) {
        const Item& item = items_[key.placeInTree];
        list.add({&item.quad, 1}, item.toWorld, belowAllUi, item.isGrey || grey);
    }
}

void Camera::gather(const Node& node, float height) {
    height += node.height();
    for (const auto& component : node.components()) {
        const WorldRenderer* renderer = component->enabled() ? component->asWorldRenderer() : nullptr;
        if (!renderer) continue;
        if (renderer->isAllOutside(view_)) return;
        Item& item = items_.emplace_back();
        item.isGrey = false;
        if (!renderer->makeQuad(item.quad, item.isGrey)) {
            items_.pop_back();
            continue;
        }
        item.toWorld = node.toWorld();
        keys_.push_back({depthOf(*renderer, height + renderer->offsetY), keys_.size()});
    }
    for (const auto& child : node.childNodes())
        if (child->GetActive()) gather(*child, height);
}

TexturePtr Camera::drawToTexture(const Node& top, const Rect& area, int width, int height) {
    Camera camera;
    camera.position = area.center();
    camera.setZoom(
        std::min(static_cast<float>(width) / area.size().x, static_cast<float>(height) / area.size().y));
    DrawList list;
    list.begin({width, height});
    camera.draw(top, list, 1);
    list.end();

    Renderer renderer(width, height);
    renderer.drawOnce(list);
    return std::make_shared<Texture>(renderer.picture());
}

} // namespace jade
