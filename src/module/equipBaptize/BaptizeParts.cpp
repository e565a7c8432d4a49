/*
 * Draws what the refining views share: the washed lines of a piece, the two stone toggles and the
 * slot with the piece. Rows and toggles are template nodes reached by numbered paths, so a draw
 * walks the whole range and switches off the rows it has no line for. The slot remembers the
 * record given to `viewGridEquip`, and `updateGridEquip` uses that record to look the piece up in
 * its store again.
 */
#include "module/equipBaptize/BaptizeParts.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "store/BagManager.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr auto riseEffect = "UI/Effect/10026";
constexpr Color emptyColor{0.886f, 0.020f, 0.020f};
constexpr Color heldColor{0.757f, 0.690f, 0.494f};

// Stones are numbered from 1 but ExpendItem from 0: kind 1 reads index 0, kind 2 index 1.
std::string_view stoneOf(int kind) {
    return ExpendItem.at(static_cast<std::size_t>(kind - 1));
}
constexpr double riseSeconds = 1;

} // namespace

void EquipAttr::onInit() {
    hideBaseAttr();
    hideResultAttr();
}

// Walks PROPERTY and looks each name up, so the order of `lines` itself does not matter. Lines not
// meant for display are passed over before the count and take none of the six places; a seventh
// displayed line is left out. The pointers lead into `lines`, which has to outlive the result.
std::vector<std::pair<std::string, const BaptizeLine*>> EquipAttr::inOrder(const BaptizeLines& lines) {
    std::vector<std::pair<std::string, const BaptizeLine*>> shown;
    for (const Property& property : PROPERTY) {
        const auto found = lines.find(property.name);
        if (found == lines.end() || !found->second.isDisplay) continue;
        if (shown.size() == lineCount) break;
        shown.emplace_back(found->first, &found->second);
    }
    return shown;
}

std::string EquipAttr::nameText(const BaptizeLine& line) {
    return line.attrName + "：";
}

std::string EquipAttr::valueText(const BaptizeLine& line) {
    return line.ratio ? line.value + "%" : line.value;
}

void EquipAttr::viewBaseAttr(const BaptizeLines& lines) {
    const auto shown = inOrder(lines);
    // With two shown lines, rows 1 and 2 are written and rows 3 to 6 are switched off.
    for (int n = 1; n <= lineCount; ++n) {
        Node& row = find<Node>(fmt::format("baseAttrGroup/baseAtt_{}", n));
        const bool used = static_cast<std::size_t>(n) <= shown.size();
        row.SetActive(used);
        if (!used) continue;
        const BaptizeLine& line = *shown[static_cast<std::size_t>(n - 1)].second;
        row.find<Text>("attName").setText(nameText(line));
        row.find<Text>("attValue").setText(valueText(line));
    }
}

void EquipAttr::viewResultAttr(const BaptizeLines& lines, bool effects) {
    const auto shown = inOrder(lines);
    for (int n = 1; n <= lineCount; ++n) {
        Node& row = find<Node>(fmt::format("changeAttrGroup/changeAtt_{}", n));
        const bool used = static_cast<std::size_t>(n) <= shown.size();
        row.SetActive(used);
        if (!used) continue;
        const BaptizeLine& line = *shown[static_cast<std::size_t>(n - 1)].second;
        row.find<Text>("txtAttName").setText(nameText(line));
        row.find<Text>("attValue").setText(valueText(line));
        // Both marks are set on each draw, because the row may still carry the mark of an earlier
        // result. An `up` of 0 shows neither.
        row.find<Node>("baptizeUp").SetActive(line.up == 1);
        row.find<Node>("baptizeDown").SetActive(line.up == -1);
        if (effects && line.up == 1)
            UISprite::playOn(row.find<Node>("effect"), riseEffect, riseSeconds, true);
    }
}

void EquipAttr::hideBaseAttr() {
    for (int n = 1; n <= lineCount; ++n)
        find<Node>(fmt::format("baseAttrGroup/baseAtt_{}", n)).SetActive(false);
}

void EquipAttr::hideResultAttr() {
    for (int n = 1; n <= lineCount; ++n)
        find<Node>(fmt::format("changeAttrGroup/changeAtt_{}", n)).SetActive(false);
}

void EquipAttr::setResultTitle(std::string_view text) {
    find<Text>("txtChangeAttrName").setText(text);
}

std::string StoneGroup::toggle(int kind) {
    return fmt::format("ExpendItemGroup/expendItem_{}", kind);
}

void StoneGroup::init(UIBase& view) {
    choose(view, 1);
    for (const int kind : {1, 2}) {
        const auto stone = BagManager::getItemDataById(stoneOf(kind));
        view.find<Text>(toggle(kind) + "/txtItemName").setText(stone ? stone->name : "");
    }
}

void StoneGroup::choose(UIBase& view, int kind) {
    // The toggles' handlers do not run here, so a view that keeps the chosen kind has to set its
    // own field as well.
    for (const int each : {1, 2}) view.find<Toggle>(toggle(each)).setIsOnWithoutNotify(each == kind);
}

void StoneGroup::writeTotals(UIBase& view) {
    for (const int kind : {1, 2}) {
        const std::int64_t total = BagManager::getPropExistTotal(stoneOf(kind));
        Text& text = view.find<Text>(toggle(kind) + "/txtItemTotal");
        text.setText(fmt::format("x{}", total));
        text.setColor(total <= 0 ? emptyColor : heldColor);
    }
}

void EquipGrid::onInit() {
    hideGridEquip();
    find<Node>("icon").SetActive(false);
    find<Button>("equipGridBg").setClick(this, &EquipGrid::onBackground);
}

void EquipGrid::viewGridEquip(std::string_view, const ItemPtr& record) {
    slot_.release();
    Grid& cell = slot_.in(node());
    cell.onInit(record);
    cell.node().SetActive(true);
    data_ = record;
    existItem_ = true;
}

// A piece that has gone leaves `existItem_` true, so the slot still counts as filled until its
// owner calls `hideGridEquip`.
ItemPtr EquipGrid::updateGridEquip() {
    if (!existItem_ || !data_) return nullptr;
    const ItemPtr fresh = EquipBaptizeProxy::findStored(*data_);
    slot_.in(node()).onInit(fresh);
    return fresh;
}

void EquipGrid::hideGridEquip() {
    existItem_ = false;
    data_ = nullptr;
    slot_.release();
}

void EquipGrid::onBackground() {
    if (clickCB_) clickCB_(id_);
}

} // namespace jade
