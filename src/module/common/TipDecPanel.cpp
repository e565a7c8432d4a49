#include "module/common/TipDecPanel.h"

#include "component/Follow.h"
#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "utils/CoreTables.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr float defaultWidth = 100;
/// A row's width counts only above this.
constexpr float widestUnsetWidth = 30;
constexpr float verticalPadding = 20;
/// The bubble hangs to the right of its anchor, and down.
constexpr Vec2 defaultPivot{0, 1};

} // namespace

void TipDecPanel::viewDec(float width, std::string_view text, const Node& anchor) {
    SetActive(true);
    UIManager::layer(UILayer::topLayer).addChild(*this);
    UIManager::startAnyClick({this, &TipDecPanel::reset});
    fill(width, text);
    compelled_.reset();
    Follow::keep(node(), anchor, {this, &TipDecPanel::placeBy});
}

void TipDecPanel::viewConfigDec(const std::string& key, const Node& anchor) {
    const auto row = excel::Lang2.find(key);
    if (!row) return viewDec(defaultWidth, "没有找到配置:" + key, anchor);
    viewDec(row->width > widestUnsetWidth ? row->width : defaultWidth, row->val, anchor);
}

void TipDecPanel::fill(float width, std::string_view text) {
    node().setSize(Horizontal, width);
    Text& label = find<Text>("Text");
    label.setText(unescapeLineBreaks(text));
    node().setSize(Vertical, label.preferredHeight() + verticalPadding);
}

Vec2 TipDecPanel::pointFor(Vec2 pivot) const {
    // Beside the anchor, level with its middle: a bubble that hangs to the right starts at the anchor's right
    // edge, one that hangs to the left ends at its left edge, so that the bubble never covers what opened it.
    return {anchor_.max.x + (anchor_.min.x - anchor_.max.x) * pivot.x, anchor_.center().y};
}

Vec2 TipDecPanel::pivotThatFits() const {
    const Rect screen = UIManager::canvas().worldRect();
    const Vec2 size = getSize();
    const Vec2 rightward = pointFor({0, 1});
    const bool leftward = rightward.x >= screen.min.x && rightward.x + size.x > screen.max.x;
    const bool upward = rightward.y - size.y < screen.min.y;
    return {leftward ? 1 : 0, upward ? 0 : 1};
}

void TipDecPanel::placeBy(const Node& anchor) {
    anchor_ = anchor.worldRect();
    placeAt(compelled_.value_or(pivotThatFits()));
}

void TipDecPanel::compelSetPivot(Vec2 pivot) {
    compelled_ = pivot;
    placeAt(pivot);
}

void TipDecPanel::placeAt(Vec2 pivot) {
    // A large bubble may fit on neither side of its anchor. It then slides back, its top left corner first.
    const Rect screen = UIManager::canvas().worldRect();
    const Vec2 size = getSize();
    Vec2 corner = pointFor(pivot) - size * pivot;
    corner.x = std::max(std::min(corner.x, screen.max.x - size.x), screen.min.x);
    corner.y = std::min(std::max(corner.y, screen.min.y), screen.max.y - size.y);
    node().setPivot(pivot);
    node().setWorldPosition(corner + size * pivot);
}

void TipDecPanel::onHide() {
    UIManager::closeAnyClick();
    reset();
}

void TipDecPanel::reset() {
    Follow::stop(node());
    compelled_.reset();
    node().setPivot(defaultPivot);
    node().setAnchoredPosition(Vec2(0));
    SetActive(false);
}

} // namespace jade
