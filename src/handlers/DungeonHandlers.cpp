// Dungeons.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/expMission/ExpMission.h"
#include "module/expMission/ExpMissionGift.h"
#include "module/expMission/ExpMissionMini.h"
#include "module/expMission/ExpMissionQuick.h"
#include "module/mainUI/MainUI.h"
#include "module/mission/DailyMission.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/mission/TreasureHuntPanel.h"
#include "module/task/TaskView.h"
#include "module/userGuide/UserGuideEvents.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade::Handle {

// Updates a blacksmith window that is already on show and never opens one; without it the data is
// dropped, not kept for later.
void equipectypeInfo(const server::equipectypeInfo& message) {
    if (BlacksmithPanel* window = BlacksmithPanel::ifShown()) window->updateData(message);
}

void equipectypeScore(const server::equipectypeScore& message) {
    if (BlacksmithPanel* window = BlacksmithPanel::ifShown()) window->updateNowScore(message.score);
}

// Progress in a dungeon. With hasGet at 1 the client asks to leave and the task view is not
// refreshed; otherwise the view gets the kill count and the time left. The countdown check and the
// event follow in both cases. With hasGet 0 and secLeft 45, the view is refreshed, the countdown
// shows 45 and checkFubenOver gets the kill count.
void fubenKill(const server::fubenKill& message) {
    constexpr int countdownSeconds = 60;
    if (message.hasGet == 1)
        Msg::fubenLeave();
    else
        MainUI::instance().getTaskView().refreshDailyMissionUI(message.hasKillCnt, message.secLeft, false);
    // The limit is inclusive: 60 opens the countdown and 61 does not. Later messages under the
    // limit set the seconds again, which brings the countdown back in line with the server.
    if (message.secLeft <= countdownSeconds) {
        // show() takes no argument, so the seconds have to be in the field before it runs. The
        // other windows in these handlers are filled in the same order.
        DailyMissionCountDown::instance().secLeft = message.secLeft;
        DailyMissionCountDown::instance().show();
    }
    EventManager::Notify(events::checkFubenOver, message.hasKillCnt);
}

void fubenMiBaoNum(const server::fubenMiBaoNum& message) {
    TreasureHuntPanel& window = TreasureHuntPanel::instance();
    window.counter = static_cast<int>(message.num);
    window.show();
}

void fubenQuery(const server::fubenQuery& message) {
    DailyMission& window = DailyMission::instance();
    window.enterCntLeft = message.enterCntLeft;
    window.show();
}

void fubenSwlcNum(const server::fubenSwlcNum& message) {
    PlayerManager::taskSwlcNum(message.num, message.totalNum);
}

void fubenTaskFunBenNum(const server::fubenTaskFunBenNum& message) {
    PlayerManager::taskFuBenNum(message.num, message.totalNum);
}

// Both amounts are written before the gift window is shown. It stays up until swlcGet hides it or
// something else closes it.
void swlcFinish(const server::swlcFinish& message) {
    ExpMissionGift& window = ExpMissionGift::instance();
    window.getExp = message.expGet;
    window.lostExp = message.expLoss;
    window.show();
}

/// A sweep or a claim has gone through.
void swlcGet(const server::swlcGet&) {
    ExpMissionQuick::hideIfShown();
    ExpMissionGift::hideIfShown();
}

// One message feeds two displays: the small toolbar gets three fields copied one by one, while the
// task view gets the whole message. A new field for the toolbar has to be copied here as well.
void swlcInfo(const server::swlcInfo& message) {
    ExpMissionMini& toolbar = ExpMissionMini::instance();
    toolbar.callCur = message.callCur;
    toolbar.roundCur = message.roundCur;
    toolbar.showInspire = static_cast<int>(message.showInspire);
    toolbar.show();
    MainUI::instance().getTaskView().refreshFubenUI(message);
}

void swlcQuery(const server::swlcQuery& message) {
    ExpMission& window = ExpMission::instance();
    window.enterCntLeft = message.enterCntLeft;
    window.show();
}

} // namespace jade::Handle
