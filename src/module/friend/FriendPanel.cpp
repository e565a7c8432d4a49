/*
 * Shows one of four player lists, four rows to a page, and passes the hero's requests to the
 * server. Choosing a tab sets selectIndex_ and asks FriendManager for the list; if it is not there
 * yet, updateListByType brings it later and draws it. drawPage is the one place that turns
 * nowList_ and pageIndex_ into rows.
 */
#include "module/friend/FriendPanel.h"

#include "component/Widgets.h"
#include "engine/ui/InputField.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendItem.h"
#include "store/FriendManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int rowsPerPage = 4;
constexpr auto rowsPath = "Preview/Viewport/Content";

} // namespace

void FriendPanel::onInit() {
    for (const RelationType tab : {FTYPE_FRIEND, FTYPE_NEARBY, FTYPE_ENEMY, FTYPE_BLACKLIST})
        tabs_.add(tab, find<Toggle>(fmt::format("toggle{}", static_cast<int>(tab))));
    find<Button>("upPag").setClick(this, &FriendPanel::turnPage, -1);
    find<Button>("nextPag").setClick(this, &FriendPanel::turnPage, 1);
    find<Button>("autoContent/autoFlagBut").setClick(this, &FriendPanel::onAutoFlag);
    find<Button>("addBut").setClick(this, &FriendPanel::onAdd);
    find<Button>("Close").setClick(this, &FriendPanel::hide);
}

void FriendPanel::onShow() {
    // Has to come before the tab is selected, as selecting it reads the list from FriendManager.
    FriendManager::forgetLists();
    tabs_.select(FTYPE_FRIEND);
    updateAutoFlag(FriendManager::autoFlag());
}

void FriendPanel::onHide() {
    FriendInfoPanel::hideIfShown();
}

void FriendPanel::onTab(RelationType tab) {
    // Set before the list is asked for, since updateListByType compares an arriving list with it.
    selectIndex_ = tab;
    pageIndex_ = 1;
    find<Node>("txtkillTitle").SetActive(tab == FTYPE_ENEMY);
    for (const char* control : {"addBut", "autoContent", "inputText"})
        find<Node>(control).SetActive(tab == FTYPE_FRIEND);

    nowList_ = FriendManager::getItemListByType(tab);
    drawPage();
    FriendInfoPanel::hideIfShown();
}

void FriendPanel::updateListByType(FriendList list, RelationType ftype) {
    // A late answer for a tab already left would otherwise replace the rows of the present one.
    if (ftype != selectIndex_) return;
    nowList_ = std::move(list);
    drawPage();
}

void FriendPanel::turnPage(int step) {
    // With 9 players, page 2 has a next page because 8 < 9, and page 3 has none because 12 is past
    // the end. Without a list there is no next page.
    const bool hasNext = nowList_ && pageIndex_ * rowsPerPage < std::ssize(*nowList_);
    if (step < 0 ? pageIndex_ == 1 : !hasNext) return;
    pageIndex_ += step;
    drawPage();
}

void FriendPanel::drawPage() {
    if (nowList_) {
        if (std::ssize(*nowList_) <= rowsPerPage) pageIndex_ = 1;
        // The list may have shrunk since the page was turned. On page 3 with 5 players left, 8 is
        // capped to 5 and the count becomes 0; uncapped, the unsigned subtraction below would wrap
        // round to a huge number.
        const auto before =
            std::min(static_cast<std::size_t>((pageIndex_ - 1) * rowsPerPage), nowList_->size());
        const auto count = std::min<std::size_t>(rowsPerPage, nowList_->size() - before);
        itemList_.show(find<Node>(rowsPath), count);
        for (std::size_t row = 0; row < count; ++row) itemList_.at(row).onInit(nowList_->at(before + row));
    }
    // The sign waits for an actual empty list, so it does not show while the list is still being
    // asked for.
    find<Node>("empty").SetActive(nowList_ && nowList_->empty());
    find<Text>("txtPagNum").setText(pageIndex_);
}

void FriendPanel::clearRows() {
    itemList_.show(find<Node>(rowsPath), 0);
}

void FriendPanel::showFriendInfo(const MenuUserData& record) {
    FriendInfoPanel& menu = FriendInfoPanel::instance();
    menu.showMenu(record, selectIndex_);
    menu.show();
}

void FriendPanel::updateAutoFlag(bool flag) {
    find<Node>("autoContent/checkBoxSel").SetActive(flag);
}

void FriendPanel::onAutoFlag() {
    Msg::friendSetFriendFlag();
    FriendManager::setAutoFriendFlag(!FriendManager::autoFlag());
}

void FriendPanel::onAdd() {
    const std::string name = find<InputField>("inputText").text();
    if (!name.empty()) Msg::friendMakeFriendReq(name);
}

} // namespace jade
