/*
 * Builds one toggle for each goal on the left and fills the list on the right with the ways to the
 * goal that is on. The groups are read once, when the window is built; after that a toggle's
 * handler calls `selectTypeItem`, which rebuilds the list. A row's button closes the window and
 * hands over to `StrengthenManager::gotoFun`.
 */
#include "module/strengthen/StrengthenPanel.h"

#include "component/Widgets.h"
#include "module/strengthen/StrengthenTables.h"

namespace jade {
namespace {

constexpr int maxStars = 5;

} // namespace

void StrengthenTabItem::onInit(const StrengthenGroup& group, ToggleGroup& toggleGroup) {
    find<Text>("txtTypeName").setText(group.name);
    toggle().setGroup(&toggleGroup);
    // The tab is copied, so the handler does not depend on `group` later. It ignores switching
    // off, so a change of tab fills the list once.
    toggle().setClick([tab = group.tab](bool isOn) {
        if (isOn) StrengthenPanel::instance().selectTypeItem(tab);
    });
}

Toggle& StrengthenTabItem::toggle() const {
    return node().get<Toggle>();
}

void StrengthenItem::onInit(RowPtr<StrengthenRow> row) {
    row_ = std::move(row);
    // A rating of 3 shows stars 1 to 3 and hides 4 and 5.
    for (int star = 1; star <= maxStars; ++star)
        find<Node>(fmt::format("strengthenStars{}", star)).SetActive(star <= row_->star);
    find<Text>("txtItemName").setText(row_->name);
    find<Button>("goTo").setClick(this, &StrengthenItem::onGoTo);
}

void StrengthenItem::onGoTo() {
    // With its own copy of the row, the last step no longer reads this item after the window is
    // hidden.
    const RowPtr<StrengthenRow> row = row_;
    // In this order the main screen comes back, and steps aside again only if the next window wants that.
    StrengthenPanel::instance().hide();
    StrengthenManager::gotoFun(row->openType, row->openData);
}

void StrengthenPanel::onInit() {
    find<Button>("Close").setClick(this, &StrengthenPanel::hide);
    tabList_ = StrengthenManager::getStrengthenList();
    Node& tabs = find<Node>("leftTabSv/Viewport/Content");
    for (const auto& [tab, group] : tabList_) {
        StrengthenTabItem& cell = StrengthenTabItem::create();
        tabs.addChild(cell);
        cell.onInit(group, find<ToggleGroup>("leftTabSv"));
        typeItemList_.emplace_back(cell);
    }
}

void StrengthenPanel::onShow() {
    if (!typeItemList_.empty()) typeItemList_.front()->toggle().setIsOn(true);
}

// `at` throws for an unknown tab, so each group's `tab` must be its key in `tabList_`.
void StrengthenPanel::selectTypeItem(int tab) {
    Node& content = find<Node>("BuildRight/Viewport/Content");
    itemList_.clear();
    for (const auto& [id, row] : tabList_.at(tab).list) itemList_.add(content).onInit(row);
    find<ScrollView>("BuildRight").scrollToTop();
}

} // namespace jade
