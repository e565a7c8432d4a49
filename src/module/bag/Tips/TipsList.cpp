/*
 * Lays out pooled rows, separators and paragraphs from the top down. Each add method takes an
 * element from its pool or clones the template, fills it and hangs it below the running height,
 * until clear gives everything back.
 */
#include "module/bag/Tips/TipsList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr Vec2 topLeft{0, 1};
constexpr float separatorIndent = 20;

void showUnlessEmpty(Text& label, std::string_view text) {
    label.SetActive(!text.empty());
    label.setText(text);
}

} // namespace

void TipsList::addRow(const Row& row, std::optional<float> gap) {
    Node& node = take(TYPE_TIPS_ATTR_ITEM, "attr");
    // A pooled row still carries its last contents, so every part is set or hidden anew.
    Image& lamp = node.find<Image>("status");
    lamp.SetActive(row.status.has_value());
    if (row.status) lamp.setUrl(*row.status ? "UI/CommonTipsBox/highlight" : "UI/CommonTipsBox/lowlight");
    node.find<Text>("base").setText(colored(row.text, row.color));
    node.find<Node>("isOn").SetActive(row.isInactive);
    showUnlessEmpty(node.find<Text>("strength"), row.strength);
    showUnlessEmpty(node.find<Text>("ghost"), row.ghost);
    showUnlessEmpty(node.find<Text>("maxBaptize"), row.maxBaptize);
    // nextGap() is evaluated even when a gap is given, so any row uses up the first-row state.
    hang(node, 0, gap.value_or(nextGap()), rowHeight);
}

void TipsList::addTitle(const Row& title) {
    addSeparator();
    addRow(title, 0);
    // Set after addRow, which has just cleared it, so that the row under the title takes no gap.
    isFirstRow_ = true;
}

void TipsList::addSeparator() {
    // Takes 10 above and 2 for the line itself, 12 in all.
    hang(take(TYPE_TIPS_LINE_ITEM, "line"), separatorIndent, gapOverSeparator,
         separatorHeight - gapOverSeparator);
}

void TipsList::addParagraph(std::string_view text) {
    Text& paragraph = take(TYPE_TIPS_DES_ITEM, "decItem").get<Text>();
    paragraph.setText(unescapeLineBreaks(text));
    hang(paragraph, 0, nextGap(), paragraph.preferredHeight());
}

void TipsList::clear() {
    // The pool is stored beside each element because the list mixes three kinds.
    for (const auto& [pool, element] : taken_) PoolManager::push(pool, *element);
    taken_.clear();
    height_ = 0;
    isFirstRow_ = true;
}

Node& TipsList::take(const PoolType<Node>& pool, std::string_view original) {
    Node* parked = PoolManager::pop(pool);
    Node& element = parked ? *parked : templates_->find<Node>(original).clone();
    content_->addChild(element);
    // hang counts from the top left corner.
    element.setAnchors(topLeft, topLeft);
    taken_.emplace_back(pool, element);
    return element;
}

void TipsList::hang(Node& element, float x, float gap, float height) {
    // Downwards is negative: after a first row of 21, a gap of 3 puts the next at -24 and the
    // height becomes 45.
    element.setAnchoredPosition({x, -(height_ + gap)});
    height_ += gap + height;
}

} // namespace jade
