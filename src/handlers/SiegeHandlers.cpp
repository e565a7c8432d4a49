// Castle siege and worship.

#include "Handle.h"

#include "manager/EventManager.h"
#include "module/castellanWorship/CastellanWorshipPanel.h"
#include "module/castellanWorship/HintBox.h"
#include "module/shobak/ShobakApplyView.h"
#include "module/shobak/ShobakEvents.h"
#include "module/shobak/ShobakPanel.h"

namespace jade::Handle {

// Spreads the siege answers over a dialog, a panel and two events, and the worship counts over two
// windows. Of these messages only the application list opens its window; it is filled first, so
// that it appears with the current list.
void sbkQueryApply(const server::sbkQueryApply& message) {
    ShobakApplyView& dialog = ShobakApplyView::instance();
    dialog.changeState(message.timeStampCur, message.list);
    dialog.show();
}

void sbkQueryApplyDetail(const server::sbkQueryApplyDetail& message) {
    ShobakPanel::instance().applyDetail(message.timeStampCur, message.list);
}

void sbkQueryLord(const server::sbkQueryLord& message) {
    EventManager::Notify(events::shobakLord, message);
}

void sbkQueryPrize(const server::sbkQueryPrize& message) {
    EventManager::Notify(events::shobakGetAward, message.hasGet);
}

void worshipUpdateInfo(const server::worshipUpdateInfo& message) {
    // The panel is updated whether or not it is shown, the hint box only while it is. The box is
    // not given the free count.
    CastellanWorshipPanel::instance().worshipUpdateInfo(message.freeNum, message.goldNum, message.worship);
    if (HintBox* box = HintBox::ifShown()) box->worshipUpdateInfo(message.goldNum, message.worship);
}

} // namespace jade::Handle
