// Timed world events.

#include "Handle.h"

#include "component/UISprite.h"
#include "engine/core/Log.h"
#include "manager/UIManager.h"
#include "module/SecretAreaDespoil/SecretAreaModel.h"
#include "module/captureTheFlag/CaptureTheFlagPanel.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/huodong/KuangdongPanel.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/mirageTemple/TempleConversionPanel.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/shiMuMiZhen/ShiMuMiZhenPanel.h"
#include "module/task/TaskView.h"
#include "module/tyrantCame/TyrantTrace.h"
#include "store/ActivityManager.h"

namespace jade::Handle {

// Like its neighbours, this handler keeps no state: it unpacks the message and passes the fields
// on by position. A change to the receiver's parameter order has to be mirrored here, since
// neighbouring numbers could swap places without a compile error.
void baojunQuery(const server::baojunQuery& message) {
    TyrantTrace::instance().baojunQuery(message.list, message.rank, message.score, message.time);
}

// Nothing of the message is read. The countdown is the client's own 10, and it is set before
// show() so that the panel does not come up with an older value.
void cbtxEnd(const server::cbtxEnd&) {
    constexpr int secondsToLeave = 10;
    DailyMissionCountDown::instance().secLeft = secondsToLeave;
    DailyMissionCountDown::instance().show();
}

void cbtxExp(const server::cbtxExp& message) {
    MainUI::instance().playExpEffect(message.exp);
}

// The order of the arguments is fixed by updateData. stage, reviveNum and totalReviveNum are cast
// to int, while the other counts go through unchanged.
void cbtxInfo(const server::cbtxInfo& message) {
    chenbatianxiaView::instance().updateData(
        message.secLeft, message.totalNum, message.nowNum, message.killNum, static_cast<int>(message.stage),
        static_cast<int>(message.reviveNum), static_cast<int>(message.totalReviveNum), message.scoreNum);
}

// Passes the whole message instead of single fields, so the view itself depends on the message
// type.
void cbtxKillBroad(const server::cbtxKillBroad& message) {
    MainUI::instance().playKillView(message);
}

void gemsnatchJoinIn(const server::gemsnatchJoinIn& message) {
    SecretAreaModel::setCntDown(message.cntDown);
}

// The braces allow no narrowing conversion, hence the cast of index; totalNum and num must already
// fit their fields. Designated initialisers also have to stand in the order in which the fields
// are declared.
void gemsnatchMonsterInfo(const server::gemsnatchMonsterInfo& message) {
    SecretAreaModel::setMonsterInfo(
        {.index = static_cast<int>(message.index), .totalNum = message.totalNum, .num = message.num});
}

// Acts purely as a signal to redraw. When ifShown() yields null there is nothing to refresh, and
// the message is dropped.
void kuangdongExChange(const server::kuangdongExChange&) {
    if (KuangdongPanel* panel = KuangdongPanel::ifShown()) panel->refUi();
}

// Stored with ActivityManager, not handed to a panel, so it does not depend on one being open.
void kuangdongNum(const server::kuangdongNum& message) {
    ActivityManager::setKuangdongNum(message.num);
}

void kuangdongPower(const server::kuangdongPower& message) {
    KuangdongtimePanel::instance().setPowerNum(message.powerNum);
}

// Reaches the task view through the main UI, as mizhenQuery does; this one has no position to
// pass.
void mizhenBossQuery(const server::mizhenBossQuery& message) {
    MainUI::instance().getTaskView().mizhenBossQuery(message.state, message.time);
}

void mizhenQuery(const server::mizhenQuery& message) {
    MainUI::instance().getTaskView().miZhenQuery(message.state, message.pos, message.time);
}

void mizhenRank(const server::mizhenRank& message) {
    ShiMuMiZhenPanel::instance().updateMyRankd(message.num);
}

void mzrqInfo(const server::mzrqInfo& message) {
    LeftPanel::instance().mzrqInfo(message.myScore, message.myRank, message.secLeft, message.list);
}

void templeBossInfo(const server::templeBossInfo& message) {
    InstanceLeft::instance().templeBossInfo(message.bossId, message.cntDown, static_cast<int>(message.pos));
}

void templeJoinIn(const server::templeJoinIn& message) {
    InstanceLeft::instance().templeJoinIn(message.cntDown);
}

void templeSendInfo(const server::templeSendInfo& message) {
    TempleConversionPanel::instance().templeSendInfo(message.times);
}

// Copies the message into the panel's fields one by one. show() comes last, because called earlier
// it would find the values of the previous message. timeStamp receives secLeft, so it holds a
// remaining time and not a point in time.
void wzzcInfo(const server::wzzcInfo& message) {
    CaptureTheFlagPanel& panel = CaptureTheFlagPanel::instance();
    panel.timeStamp = message.secLeft;
    panel.teamScore = message.teamScore;
    panel.enemyScore = message.enemyScore;
    panel.list = message.list;
    panel.myRank = message.myRank;
    panel.myData = message.myData;
    panel.myFlag = message.myFlag;
    panel.myKill = message.myKill;
    panel.myDie = message.myDie;
    panel.myAssist = message.myAssist;
    panel.showBack = static_cast<int>(message.showBack);
    panel.show();
}

// setPos works on what playOn returns, so the effect is moved in the same statement that starts
// it.
void wzzcRobSuccess(const server::wzzcRobSuccess&) {
    constexpr double seconds = 1;
    UISprite::playOn(UIManager::layer(UILayer::topLayer), "UI/Effect/10031", seconds, true).setPos(0, 100);
}

// Amounts and their caps are not neighbours in this call: monsterCntLeft is second and
// monsterCntCap fifth, round is fourth and roundCap sixth. Round 2 of 5 thus passes 2 as the
// fourth argument and 5 as the sixth.
void ybjnhInfo(const server::ybjnhInfo& message) {
    TracePanel::instance().ybjnhInfo(static_cast<int>(message.bossHasDie), message.monsterCntLeft,
                                     message.secLeft, static_cast<int>(message.round), message.monsterCntCap,
                                     static_cast<int>(message.roundCap), message.secLeftNextRound);
}

// The client has no use for these.
void gemsnatchOpenBox(const server::gemsnatchOpenBox&) {}
void gemsnatchPickBox(const server::gemsnatchPickBox&) {}
void mizhenCheckIn(const server::mizhenCheckIn&) {}

} // namespace jade::Handle
