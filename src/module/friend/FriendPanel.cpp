#include "module/friend/FriendPanel.h"

#include "component/QualityColor.h"
#include "component/Widgets.h"
#include "engine/ui/InputField.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendItem.h"
#include "store/FriendManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int rowsPerPage = 4;
constexpr RelationType tabs[] = {FTYPE_FRIEND, FTYPE_NEARBY, FTYPE_ENEMY, FTYPE_BLACKLIST};

std::string tabPath(RelationType tab) {
    return fmt::format("toggle{}", static_cast<int>(tab));
}

void closeMenu() {
    if (FriendInfoPanel* menu = FriendInfoPanel::ifShown()) menu->hide();
}

} // namespace

void FriendPanel::onInit() {
    for (const RelationType tab : tabs) find<Toggle>(tabPath(tab)).setClick(this, &FriendPanel::onTab, tab);
    find<Button>("upPag").setClick(this, &FriendPanel::turnPage, -1);
    find<Button>("nextPag").setClick(this, &FriendPanel::turnPage, 1);
    find<Button>("autoContent/autoFlagBut").setClick(this, &FriendPanel::onAutoFlag);
    find<Button>("addBut").setClick(this, &FriendPanel::onAdd);
    find<Button>("Close").setClick(this, &FriendPanel::hide);
}

void FriendPanel::onShow() {
    FriendManager::forgetLists();
    find<Toggle>(tabPath(FTYPE_FRIEND)).setIsOnWithoutNotify(true);
    onTab(FTYPE_FRIEND, true);
    updateAutoFlag(FriendManager::autoFlag());
}

void FriendPanel::onHide() {
    closeMenu();
}

void FriendPanel::onTab(RelationType tab, bool isOn) {
    if (!isOn) return;
    selectIndex_ = tab;
    pageIndex_ = 1;
    for (const RelationType each : tabs)
        find<Text>(tabPath(each) + "/tabText").setColor(QualityColor::setToggleColor(each == tab));
    find<Node>("txtkillTitle").SetActive(tab == FTYPE_ENEMY);
    for (const char* control : {"addBut", "autoContent", "inputText"})
        find<Node>(control).SetActive(tab == FTYPE_FRIEND);

    nowList_ = FriendManager::getItemListByType(tab);
    drawPage();
    closeMenu();
}

void FriendPanel::updateListByType(FriendList list, RelationType ftype) {
    if (ftype != selectIndex_) return;
    nowList_ = std::move(list);
    drawPage();
}

void FriendPanel::turnPage(int step) {
    const bool hasNext = nowList_ && pageIndex_ * rowsPerPage < std::ssize(*nowList_);
    if (step < 0 ? pageIndex_ == 1 : !hasNext) return;
    pageIndex_ += step;
    drawPage();
}

void FriendPanel::drawPage() {
    if (nowList_) {
        if (std::ssize(*nowList_) <= rowsPerPage) pageIndex_ = 1;
        clearRows();
        const auto first = static_cast<std::size_t>((pageIndex_ - 1) * rowsPerPage);
        for (std::size_t index = 0; index < rowsPerPage && first + index < nowList_->size(); ++index) {
            row(index).SetActive(true);
            row(index).onInit(nowList_->at(first + index));
        }
    }
    find<Node>("empty").SetActive(nowList_ && nowList_->empty());
    find<Text>("txtPagNum").setText(pageIndex_);
}

void FriendPanel::clearRows() {
    for (const Ref<FriendItem>& item : itemList_) item->SetActive(false);
}

FriendItem& FriendPanel::row(std::size_t index) {
    while (itemList_.size() <= index)
        find<Node>("Preview/Viewport/Content").addChild(*itemList_.emplace_back(FriendItem::create()));
    return *itemList_[index];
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
