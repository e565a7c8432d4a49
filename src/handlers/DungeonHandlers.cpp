// Dungeons.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/expMission/ExpMissionMini.h"
#include "module/mainUI/MainUI.h"
#include "module/mission/DailyMission.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/mission/TreasureHuntPanel.h"
#include "module/task/TaskView.h"
#include "module/userGuide/UserGuideEvents.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade::Handle {

void equipectypeInfo(const server::equipectypeInfo&) {
    notBuiltYet("Handle.equipectypeInfo");
}

void equipectypeScore(const server::equipectypeScore&) {
    notBuiltYet("Handle.equipectypeScore");
}

void fubenKill(const server::fubenKill& message) {
    constexpr int countdownSeconds = 60;
    if (message.hasGet == 1)
        Msg::fubenLeave();
    else
        MainUI::instance().getTaskView().refreshDailyMissionUI(message.hasKillCnt, message.secLeft, false);
    if (message.secLeft <= countdownSeconds) {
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

void swlcFinish(const server::swlcFinish&) {
    notBuiltYet("Handle.swlcFinish");
}

void swlcGet(const server::swlcGet&) {
    notBuiltYet("Handle.swlcGet");
}

void swlcInfo(const server::swlcInfo& message) {
    ExpMissionMini::show(message);
    MainUI::instance().getTaskView().refreshFubenUI(message);
}

void swlcQuery(const server::swlcQuery&) {
    notBuiltYet("Handle.swlcQuery");
}

} // namespace jade::Handle
