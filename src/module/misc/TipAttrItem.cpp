/*
 * Moves attribute changes through a column: they wait in a queue, stand as lines for a second,
 * rise out while fading, and return to the pool. `add` queues a change, and `admit` turns changes
 * into lines while there is room and nothing is rising. A line that leaves is replaced by an empty
 * place of its size, so the others stay still. When the last rising line has parked, the places
 * are cleared and `admit` runs again.
 */
#include "module/misc/TipAttrItem.h"

#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

#include <algorithm>

namespace jade {
namespace {

constexpr double standSeconds = 1;
constexpr double riseSeconds = 1;
constexpr float riseHeight = 50;

} // namespace

void showChangeArrow(const Node& holder, std::optional<bool> up) {
    // Compared with true and false because none is a third case, which shows neither arrow.
    holder.find<Node>("up").setScale(up == true ? 1 : 0);
    holder.find<Node>("down").setScale(up == false ? 1 : 0);
}

void TipAttrItem::onInit(std::string_view value, std::optional<std::string_view> maxValue,
                         std::optional<bool> up, std::string_view assetId) {
    showChangeArrow(node(), up);
    find<Image>("icon").setUrl(fmt::format("UI/Prompt/att_{}", assetId));
    find<Text>("min").setText(value);
    find<Node>("min/link").SetActive(maxValue.has_value());
    find<Text>("min/link/max").setText(maxValue.value_or(""));
}

void TipAttrItem::showIn(TipAttrColumn& column) {
    column_ = &column;
    column.node().addChild(*this);
    node().get<CanvasGroup>().alpha = 1;
    Timer::once({this, &TipAttrItem::leaveColumn}, standSeconds);
}

void TipAttrItem::leaveColumn() {
    // Must come before the change of parent, while the line's sibling index still tells where it
    // stood.
    column_->holdPlaceOf(node());
    node().setParent(column_->node().parent(), /*keepWorld=*/true);
    Tweener::add(riseSeconds, {this, &TipAttrItem::rise, getPos().y}, {this, &TipAttrItem::park},
                 Tweener::QUAD_EASE_IN_OUT);
}

void TipAttrItem::rise(float startY, float progress) {
    // Measured from the fixed start, not the last step: from 20, half the progress gives 45 and
    // the end 70.
    setPos(getPos().x, startY + riseHeight * progress);
    node().get<CanvasGroup>().alpha = 1 - progress;
}

void TipAttrItem::park() {
    // The pool takes the line first, since `lineHasRisen` must not find it among those still
    // rising.
    PoolManager::push(TYPE_TIP_ATTR, *this);
    if (column_) column_->lineHasRisen();
}

void TipAttrColumn::makeAhead(int lines) {
    float lineHeight = 0;
    for (int i = 0; i < lines; ++i) {
        TipAttrItem& line = TipAttrItem::create();
        lineHeight = line.getSize().y;
        PoolManager::push(TYPE_TIP_ATTR, line);
        Node& place = node().createChild("");
        place.SetActive(false);
        places_.emplace_back(&place);
    }
    const float gap = node().get<LinearLayoutGroup>().spacing;
    // n lines need only n - 1 gaps, hence the gap added to the height: 100 high with lines of 30
    // and gaps of 5 gives 105 / 35 = 3.
    room_ = std::max(1, static_cast<int>((getSize().y + gap) / (lineHeight + gap)));
}

void TipAttrColumn::add(std::string_view value, std::optional<std::string_view> maxValue,
                        std::optional<bool> up, std::string_view assetId) {
    // Copies the strings, because a change may wait longer than the caller's views last.
    waiting_.push_back({std::string(value), maxValue ? std::optional<std::string>(*maxValue) : std::nullopt,
                        up, std::string(assetId)});
    admit();
}

void TipAttrColumn::admit() {
    if (isRising()) return;
    const auto standing = [this] { return std::ranges::count_if(node().children(), &Node::GetActive); };
    while (!waiting_.empty() && standing() < room_) {
        const Change change = std::move(waiting_.front());
        waiting_.pop_front();
        TipAttrItem& line = PoolManager::take(TYPE_TIP_ATTR);
        line.onInit(change.value, change.maxValue, change.up, change.assetId);
        line.showIn(*this);
    }
}

void TipAttrColumn::holdPlaceOf(const Node& line) {
    const auto unused =
        std::ranges::find_if(places_, [](const Ref<Node>& place) { return !place->GetActive(); });
    if (unused == places_.end()) return;
    Node& place = **unused;
    place.setSize(line.getSize());
    node().addChildAt(place, line.siblingIndex());
    place.SetActive(true);
}

bool TipAttrColumn::isRising() const {
    // Rising lines stand beside the column, under the same parent.
    return std::ranges::any_of(node().parent()->children(), [](const Node* sibling) {
        return sibling->GetActive() && sibling->getComponent<TipAttrItem>();
    });
}

void TipAttrColumn::lineHasRisen() {
    if (isRising()) return;
    for (const Ref<Node>& place : places_) place->SetActive(false);
    admit();
}

} // namespace jade
