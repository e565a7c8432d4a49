#include "module/misc/TipAttrItem.h"

#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr double standSeconds = 1;
constexpr double riseSeconds = 1;
constexpr float riseHeight = 50;

} // namespace

void showChangeArrow(const Node& holder, std::optional<bool> up) {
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

void TipAttrItem::showIn(Node& column) {
    column.addChild(*this);
    node().get<CanvasGroup>().alpha = 1;
    Timer::once({this, &TipAttrItem::leaveColumn}, standSeconds);
}

void TipAttrItem::leaveColumn() {
    Node& column = *node().parent();
    node().setParent(column.parent(), /*keepWorld=*/true);
    Tweener::add(riseSeconds, {this, &TipAttrItem::rise, getPos().y}, {this, &TipAttrItem::park},
                 Tweener::QUAD_EASE_IN_OUT);
}

void TipAttrItem::rise(float startY, float progress) {
    setPos(getPos().x, startY + riseHeight * progress);
    node().get<CanvasGroup>().alpha = 1 - progress;
}

void TipAttrItem::park() {
    PoolManager::push(TYPE_TIP_ATTR, *this);
}

} // namespace jade
