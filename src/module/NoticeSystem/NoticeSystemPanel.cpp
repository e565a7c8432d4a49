/*
 * Shows the queued notices one at a time. The end of each crossing calls onShowNotice again, which
 * pulls the next text or, on an empty queue, switches the banner off; showNotice therefore only
 * has to start an idle chain.
 */
#include "module/NoticeSystem/NoticeSystemPanel.h"

#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/NoticeSystem/NoticeSystemModel.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

// Seconds for a text of whatever length, so a longer one moves faster.
constexpr double crossingTime = 10;

} // namespace

void NoticeSystemPanel::onInit() {
    UIManager::layer(UILayer::topLayer).addChild(*this);
    text_ = find<Text>("Text");
}

void NoticeSystemPanel::showNotice() {
    if (!isShowing_) onShowNotice();
}

void NoticeSystemPanel::clearData() {
    SetActive(false);
}

void NoticeSystemPanel::onShowNotice() {
    const std::optional<std::string> next = NoticeSystemModel::getMsg();
    isShowing_ = next.has_value();
    SetActive(isShowing_);
    if (!next) return;

    text_->setText(*next);
    // The text hangs by its right end from the banner's left edge.
    const float startX = getSize().x + text_->preferredWidth();
    moveText(startX, 0);
    Tweener::add(crossingTime, {this, &NoticeSystemPanel::moveText, startX},
                 {this, &NoticeSystemPanel::onShowNotice}, Tweener::LINEAR);
}

void NoticeSystemPanel::moveText(float startX, float rate) {
    Node& text = *text_;
    // With startX 800, rate 0 gives x 800, rate 0.5 gives 400 and rate 1 gives 0, where the text
    // has just left the banner.
    text.setAnchoredPosition({startX * (1 - rate), text.anchoredPosition().y});
}

} // namespace jade
