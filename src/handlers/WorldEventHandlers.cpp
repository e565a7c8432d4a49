// Timed world events.

#include "Handle.h"

#include "component/UISprite.h"
#include "engine/core/Log.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/task/TaskView.h"
#include "store/ActivityManager.h"

namespace jade::Handle {

void baojunQuery(const server::baojunQuery&) {
    notBuiltYet("Handle.baojunQuery");
}

void cbtxEnd(const server::cbtxEnd&) {
    constexpr int secondsToLeave = 10;
    DailyMissionCountDown::instance().secLeft = secondsToLeave;
    DailyMissionCountDown::instance().show();
}

void cbtxExp(const server::cbtxExp& message) {
    MainUI::instance().playExpEffect(message.exp);
}

void cbtxInfo(const server::cbtxInfo&) {
    notBuiltYet("Handle.cbtxInfo");
}

void cbtxKillBroad(const server::cbtxKillBroad& message) {
    MainUI::instance().playKillView(message);
}

void gemsnatchJoinIn(const server::gemsnatchJoinIn&) {
    notBuiltYet("Handle.gemsnatchJoinIn");
}

void gemsnatchMonsterInfo(const server::gemsnatchMonsterInfo&) {
    notBuiltYet("Handle.gemsnatchMonsterInfo");
}

void kuangdongExChange(const server::kuangdongExChange&) {
    notBuiltYet("Handle.kuangdongExChange");
}

void kuangdongNum(const server::kuangdongNum& message) {
    ActivityManager::setKuangdongNum(message.num);
}

void kuangdongPower(const server::kuangdongPower&) {
    notBuiltYet("Handle.kuangdongPower");
}

void mizhenBossQuery(const server::mizhenBossQuery& message) {
    MainUI::instance().getTaskView().mizhenBossQuery(message.state, message.time);
}

void mizhenQuery(const server::mizhenQuery& message) {
    MainUI::instance().getTaskView().miZhenQuery(message.state, message.pos, message.time);
}

void mizhenRank(const server::mizhenRank&) {
    notBuiltYet("Handle.mizhenRank");
}

void mzrqInfo(const server::mzrqInfo&) {
    notBuiltYet("Handle.mzrqInfo");
}

void templeBossInfo(const server::templeBossInfo&) {
    notBuiltYet("Handle.templeBossInfo");
}

void templeJoinIn(const server::templeJoinIn&) {
    notBuiltYet("Handle.templeJoinIn");
}

void templeSendInfo(const server::templeSendInfo&) {
    notBuiltYet("Handle.templeSendInfo");
}

void wzzcInfo(const server::wzzcInfo&) {
    notBuiltYet("Handle.wzzcInfo");
}

void wzzcRobSuccess(const server::wzzcRobSuccess&) {
    constexpr double seconds = 1;
    UISprite::playOn(UIManager::layer(UILayer::topLayer), "UI/Effect/10031", seconds, true).setPos(0, 100);
}

void ybjnhInfo(const server::ybjnhInfo&) {
    notBuiltYet("Handle.ybjnhInfo");
}

// The client has no use for these.
void gemsnatchOpenBox(const server::gemsnatchOpenBox&) {}
void gemsnatchPickBox(const server::gemsnatchPickBox&) {}
void mizhenCheckIn(const server::mizhenCheckIn&) {}

} // namespace jade::Handle
