#include "component/LoopLayoutGroup.h"

#include "engine/core/Failure.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace jade {
namespace {

/// Rows kept beyond each edge of the view.
constexpr int updateCap = 1;
constexpr Vec2 topLeft{0, 1};

Ref<Component> takeFirst(std::deque<Ref<Component>>& items) {
    Ref<Component> first = std::move(items.front());
    items.pop_front();
    return first;
}

} // namespace

void LoopLayoutGroup::Awake() {
    ensure(pitch_ >= 1, "the rows of {} take no room", node().path());
    auto& view = node().get<ScrollView>();
    view.setValueChanged(this, &LoopLayoutGroup::onScrolled);
    content_ = view.content();
    viewSize_ = getSize().y;
}

// A view that is not at rest cuts one row more than a page holds.
int LoopLayoutGroup::loopItemCount() const {
    const int pageMaxItem = static_cast<int>(std::ceil(viewSize_ / pitch_));
    return pageMaxItem + 1 + 2 * updateCap;
}

void LoopLayoutGroup::resetLayoutGroup() {
    stopLayoutGroup();
    node().get<ScrollView>().stopMovement();
    content_->setSize(Vertical, 0);
    content_->setAnchoredPosition(Vec2(0));

    while (!spares_.empty() && endIndex() < maxCap_) updateLayoutGroup(Direction::Below);
    const int missing = std::min(maxCap_, loopItemCount()) - endIndex();
    creator_ = InstantController(missing, {this, &LoopLayoutGroup::addItem}, {.beforeTotal = 1});
}

void LoopLayoutGroup::stopLayoutGroup(bool toPool) {
    creator_.stopCreate();
    for (const Ref<Component>& item : std::exchange(shown_, {})) {
        if (item) item->SetActive(false);
        spares_.push_back(item);
    }
    beginIndex_ = 1;
    std::erase(spares_, nullptr);
    if (!toPool) return;
    ensure(items_.park, "the list {} has no pool", node().path());
    for (const Ref<Component>& item : std::exchange(spares_, {})) items_.park(*item);
}

void LoopLayoutGroup::addItem() {
    if (endIndex() >= maxCap_) return;
    Component& item = items_.make();
    const Vec2 size = item.getSize();
    content_->addChild(item);
    item.node().setAnchors(topLeft, topLeft);
    item.node().setPivot(topLeft);
    item.node().setSize(size);
    spares_.emplace_back(item);
    updateLayoutGroup(Direction::Below);
}

void LoopLayoutGroup::updateLayoutGroup(Direction direction) {
    Ref<Component> item;
    if (direction == Direction::Above) {
        item = shown_.back();
        shown_.pop_back();
        shown_.push_front(item);
        --beginIndex_;
    } else {
        if (spares_.empty()) ++beginIndex_;
        item = takeFirst(spares_.empty() ? shown_ : spares_);
        shown_.push_back(item);
    }
    const int row = direction == Direction::Above ? beginIndex_ : endIndex();
    // A row spans the content, within the left margin and as much on the right: the content is as wide as
    // the viewport, which leaves a scroll bar its own lane.
    item->node().setAnchors(topLeft, {1, 1});
    item->node().setSizeDelta({-2 * padding_.x, item->node().sizeDelta().y});
    item->node().setAnchoredPosition({padding_.x, -(static_cast<float>(row - 1) * pitch_ + padding_.y)});
    item->SetActive(true);
    content_->setSize(Vertical, static_cast<float>(endIndex()) * pitch_);
    items_.fill(*item, row);
}

// Upward, one row is added at a time: the content's change of size reports again in the next frame.
void LoopLayoutGroup::onScrolled() {
    const auto isLooping = [this] { return std::ssize(shown_) >= loopItemCount(); };
    const float top = content_->anchoredPosition().y;
    if (isLooping() && beginIndex_ > 1 && rowAt(top) - beginIndex_ < updateCap)
        updateLayoutGroup(Direction::Above);
    while (isLooping() && endIndex() < std::min(rowAt(top + viewSize_) + updateCap, maxCap_))
        updateLayoutGroup(Direction::Below);
}

int LoopLayoutGroup::rowAt(float y) const {
    return y > 0 ? static_cast<int>(std::min(std::ceil(y / pitch_), static_cast<float>(maxCap_))) : 1;
}

} // namespace jade
