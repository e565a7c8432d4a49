// Activity calendar and offline hang-up.

#include "Handle.h"

#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/btnActivity.h"
#include "module/offline/OfflinePanel.h"

namespace jade::Handle {

void activityMgrActInfo(const server::activityMgrActInfo& message) {
    constexpr int dailyPage = 1, timedPage = 2;
    DailyActivityPanel& calendar = DailyActivityPanel::instance();
    // The page is picked before the data is handed over and the window shown: page 2 if the
    // activity buttons hold an id, page 1 if that id is empty.
    calendar.page = MainUI::instance().activityBtns().actId().empty() ? dailyPage : timedPage;
    calendar.setActInfo(message);
    calendar.show();
}

void activityMgrEntraceClose(const server::activityMgrEntraceClose&) {
    MainUI::instance().activityBtns().activityEnd();
}

void activityMgrForeshow(const server::activityMgrForeshow& message) {
    // Passes the id on untested, unlike activityMgrLoginActInfo, which may come with none.
    MainUI::instance().activityBtns().activityBegin(message.actId, message.cntDown);
}

void activityMgrLoginActInfo(const server::activityMgrLoginActInfo& message) {
    // An empty id means that there is no activity to begin at login, so the buttons are left as
    // they are.
    if (!message.actId.empty())
        MainUI::instance().activityBtns().activityBegin(message.actId, message.cntDown);
}

void activityMgrTakeActiveReward(const server::activityMgrTakeActiveReward& message) {
    DailyActivityPanel& calendar = DailyActivityPanel::instance();
    // Leaves the page and the activity data alone; only the taken rewards change before the window
    // is shown.
    calendar.setTakenList(message.takenList);
    calendar.show();
}

void offlineQuery(const server::offlineQuery& message) {
    OfflinePanel::takeQuery(message.list);
}

} // namespace jade::Handle
