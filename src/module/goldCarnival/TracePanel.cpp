/*
 * Shows the state of the event as the server last sent it and counts its two times down locally in
 * between. Each ybjnhInfo overwrites the fields and starts both timers again, so an error of the
 * local count lasts only until the next message. The timers end through clearData or onQuit.
 */
#include "module/goldCarnival/TracePanel.h"

#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void TracePanel::onInit() {
    find<Button>("quit").setClick(this, &TracePanel::onQuit);
    find<Button>("Tip").setClick([this] {
        find<Node>("CommonTipsBox").SetActive(true);
        UIManager::startAnyClick({this, [this] { find<Node>("CommonTipsBox").SetActive(false); }});
    });
}

void TracePanel::ybjnhInfo(int bossHasDie, std::int64_t monsterCntLeft, std::int64_t eventLeft, int wave,
                           std::int64_t waveSize, int roundCap, std::int64_t secLeftNextRound) {
    bossState = bossHasDie;
    monsterCnt = monsterCntLeft;
    secLeft = eventLeft;
    round = wave;
    monsterCntCap = waveSize;
    totalGroup = roundCap;
    nextGroupTime = secLeftNextRound;
    // Both start again, so that their next step is a second after the news.
    Timer::add({this, &TracePanel::stepEventTime}, 1);
    Timer::add({this, &TracePanel::stepNextWave}, 1);
    // Any value but 0 reads as killed.
    find<Text>("txtBossState").setText(bossHasDie == 0 ? "未击杀" : "已击杀");
    find<Text>("txt5").setText(fmt::format("第{}/{}波怪物：", wave, roundCap));
    find<Text>("txt5/txtMonsterNum").setText(fmt::format("{}/{}", monsterCntLeft, waveSize));
}

void TracePanel::clearData() {
    // ifBuilt rather than instance, so that a panel never opened is not built just to be stopped.
    if (TracePanel* panel = ifBuilt()) panel->stopCountdowns();
}

void TracePanel::stepEventTime() {
    // Counts first and writes after: a secLeft of 90 first appears as 89, one second after the
    // message.
    --secLeft;
    find<Text>("txtTime").setText("活动剩余时间：" +
                                  StringUtil::formatSecondsToString(static_cast<double>(secLeft)));
}

void TracePanel::stepNextWave() {
    --nextGroupTime;
    find<Text>("nextTime")
        .setText("下一波倒计时：" + StringUtil::formatSecondsToString(static_cast<double>(nextGroupTime)));
}

void TracePanel::stopCountdowns() {
    Timer::remove({this, &TracePanel::stepEventTime});
    Timer::remove({this, &TracePanel::stepNextWave});
}

void TracePanel::onQuit() {
    hide();
    Msg::fubenLeave();
    // Stops at once instead of waiting for clearData.
    stopCountdowns();
}

} // namespace jade
