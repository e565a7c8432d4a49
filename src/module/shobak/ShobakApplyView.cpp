/*
 * Shows the date, the state of the application and the number of tokens owned. `changeState` fills
 * the dialog from a reply and then calls `updateApply`, which also runs on the `shobakApplyView`
 * event to count the tokens again.
 */
#include "module/shobak/ShobakApplyView.h"

#include "component/Widgets.h"
#include "module/shobak/ShobakEvents.h"
#include "module/shop/ShopPanel.h"
#include "store/BagManager.h"
#include "utils/LocalTime.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int applied = 2;

} // namespace

void ShobakApplyView::onInit() {
    find<Button>("Close").setClick(this, &ShobakApplyView::onClose);
    find<Button>("BuyNow").setClick([] { ShopPanel::compelOpen(tokenId); });
    find<Button>("apply").setClick([] { Msg::sbkApply(false); });
}

void ShobakApplyView::onShow() {
    // It hears the bag from each showing until its close button, and not after another hiding.
    const EventManager::Listener<> listener{this, &ShobakApplyView::updateApply};
    // Removing the listener first keeps a repeated showing from registering it twice.
    EventManager::RemoveModuleListener(events::shobakApplyView, listener);
    EventManager::AddModuleListener(events::shobakApplyView, listener);
}

void ShobakApplyView::onClose() {
    EventManager::RemoveModuleListener(events::shobakApplyView, {this, &ShobakApplyView::updateApply});
    hide();
}

void ShobakApplyView::changeState(std::int64_t timeStampCur,
                                  const std::vector<server::sbkQueryApply::ListEntry>& list) {
    const std::string date = LocalTime::of(timeStampCur).format("%Y-%m-%d");
    find<Text>("curDate").setText(fmt::format("（当前日期：{}）", date));
    find<Text>("applyDate/date").setText(date);
    // An empty list counts as state 0, which leaves the button usable. States 0 and 1 hide the
    // label, 2 shows it green as applied, and anything higher shows it red as ended. For 0 and 1
    // the text for ended is still written, but into the hidden label.
    const int state = list.empty() ? 0 : list.front().state;
    Text& stateText = find<Text>("applyDate/state");
    stateText.node().SetActive(state > 1);
    if (state == applied) {
        stateText.setText("(已申请)");
        stateText.setColor(0, 1, 0);
    } else {
        stateText.setText("(已结束)");
        stateText.setColor(1, 0, 0);
    }
    Button& apply = find<Button>("apply");
    // The button works only up to state 1, the same limit that keeps the label hidden.
    apply.interactable = state <= 1;
    apply.setDisable(state > 1);
    updateApply();
}

void ShobakApplyView::updateApply() {
    const std::int64_t owned = BagManager::getPropExistTotal(tokenId);
    find<Text>("holdNum").setText(
        fmt::format("<color=#{}>（拥有{}个）</color>", owned > 0 ? "00FF00FF" : "FF0000FF", owned));
}

} // namespace jade
