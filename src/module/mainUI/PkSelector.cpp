/*
 * Shows the current attack mode as a label and offers the five modes in a popup. A choice closes
 * the popup and goes to the server as a request; the label changes only through setPkMode.
 */
#include "module/mainUI/PkSelector.h"

#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "module/misc/Tip.h"
#include "wire/Msg.h"

namespace jade {

namespace {

/// By mode, from 1.
constexpr std::array<std::string_view, 5> labels{"和平", "组队", "公会", "阵营", "全体"};
constexpr Color lockedColor = Color::rgb(0xc0c0c0), freeColor = Color::rgb(0xcbaa5f);
/// Under the popup.
constexpr int catcherOrder = -2;

} // namespace

void PkSelector::Awake() {
    popup_ = find<Node>("PKMode");
    find<Button>("atkPatternBg").setClick(this, &PkSelector::onPKMode);
    for (int mode = 1; mode <= std::ssize(labels); ++mode)
        popup_->find<Button>(fmt::format("btn{}", mode)).setClick(this, &PkSelector::choose, mode);
}

void PkSelector::setPkMode(int mode) {
    if (mode < 1 || mode > std::ssize(labels)) return;
    // Modes count from 1 and the array from 0, so mode 3 reads index 2.
    find<Text>("atkPatternBg/atkPattern").setText(labels.at(std::size_t(mode - 1)));
}

void PkSelector::setLocked(bool isLocked) {
    isLocked_ = isLocked;
    find<Text>("atkPatternBg/atkPattern").setColor(isLocked ? lockedColor : freeColor);
}

void PkSelector::onPKMode() {
    // While locked, a press gives a tip and leaves the popup as it is.
    if (isLocked_) return Tip::show("此活动不能设置模式");
    if (popup_->GetActive()) return closePopup();
    // Both parents have the screen's top left corner, from which the popup hangs.
    UIManager::layer(UILayer::uiLayer).addChild(*popup_);
    popup_->SetActive(true);
    // A click elsewhere ends in the same closePopup as a choice or a second press, so hiding the
    // popup and removing the catcher stay paired.
    UIManager::startAnyClick({this, &PkSelector::closePopup}, catcherOrder);
}

void PkSelector::choose(int mode) {
    closePopup();
    Msg::scenePkMode(mode);
}

void PkSelector::closePopup() {
    popup_->SetActive(false);
    UIManager::closeAnyClick();
}

} // namespace jade
