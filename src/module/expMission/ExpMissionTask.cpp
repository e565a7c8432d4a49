/*
 * Shows how a running defence stands. Each progress message redraws all the figures, and between
 * messages a one-second timer counts the remaining time down locally; the next message overwrites
 * that count, so a drift lasts no longer. The wave figures kept from the last message decide
 * whether leaving asks for confirmation.
 */
#include "module/expMission/ExpMissionTask.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "module/expMission/ExpMissionTip.h"
#include "module/misc/MsgPanel.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

std::string clock(std::int64_t seconds) {
    return StringUtil::formatSecondsToString(static_cast<double>(seconds));
}

} // namespace

void ExpMissionTask::onInit() {
    find<Button>("Exit").setClick(this, &ExpMissionTask::onExit);
    find<Button>("Tip").setClick([] { ExpMissionTip::toggle(); });
}

void ExpMissionTask::onShow() {
    repeatWhileShown({this, &ExpMissionTask::tick}, 1);
}

void ExpMissionTask::refreshUI(const server::swlcInfo& progress) {
    find<Text>("call").setText(
        fmt::format("召唤守卫:<color=#00ff00>{}/{}</color>", progress.callCur, progress.callCap));
    roundCap = progress.roundCap;
    // A wave beyond the cap is held at the cap: 11 of 10 reads 10/10.
    roundCur = std::min(progress.roundCur, progress.roundCap);
    find<Text>("round").setText(fmt::format("当前波次:<color=#00ff00>{}/{}</color>", roundCur, roundCap));
    // A cap of 0 leaves the bar empty.
    showProgress(find<Image>("expProgressBar/Fill"), find<Text>("expVal"), progress.expCur, progress.expCap);
    fubenSecLeft = progress.secLeft;
    find<Text>("secLeft").setText("剩余时间:" + clock(fubenSecLeft));
}

void ExpMissionTask::tick() {
    fubenSecLeft = std::max<std::int64_t>(0, fubenSecLeft - 1);
    find<Text>("secLeft").setText("剩余时间: " + clock(fubenSecLeft));
}

// With the last wave reached the request goes out at once; at wave 3 of 10 it is left to the
// dialog's callback.
void ExpMissionTask::onExit() const {
    if (roundCur >= roundCap) return Msg::fubenLeave();
    MsgPanel::instance().showVeiw("副本还未结束,退出后只能获取当前经验,是否确定退出",
                                  [] { Msg::fubenLeave(); });
}

} // namespace jade
