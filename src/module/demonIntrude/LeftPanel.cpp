/*
 * Shows the standing from the server's last report and counts its time down locally between
 * reports. onShow starts the timer on refreshTimes, and onExit or clearData removes it.
 */
#include "module/demonIntrude/LeftPanel.h"

#include "component/Widgets.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void LeftPanel::onInit() {
    find<Button>("Exit").setClick(this, &LeftPanel::onExit);
}

void LeftPanel::onShow() {
    refreshTimes();
    Timer::add({this, &LeftPanel::refreshTimes}, 1);
}

void LeftPanel::mzrqInfo(std::int64_t score, std::int64_t rank, std::int64_t seconds,
                         const std::vector<server::PlayerScore>& leaders) {
    myScore = score;
    myRank = rank;
    secLeft = seconds;
    list = leaders;
    hasReport_ = true;
    refreshUI();
}

void LeftPanel::refreshUI() {
    find<Text>("txtScore").setText(fmt::format("我的积分：{}", myScore));
    find<Text>("txtRank").setText(fmt::format("排名：{}", myRank));
    // Rebuilt at each report. The places are counted from the order of `list`, so the leaders must
    // arrive best first.
    itemList_.clear();
    Node& content = find<Node>("rankList");
    int rank = 0;
    for (const server::PlayerScore& entry : list)
        itemList_.add(content).onInit(++rank, entry.name, entry.score);
}

void LeftPanel::refreshTimes() {
    // Until the first report there is no time to count.
    if (!hasReport_) return;
    // Taken off before it is written: a report of 60 seconds next reads as 59.
    --secLeft;
    find<Text>("txtTime").setText(StringUtil::formatSecondsToString(static_cast<double>(secLeft)));
}

void LeftPanel::clearData() {
    // Goes through ifBuilt, so a window that was never built is left alone.
    if (LeftPanel* panel = ifBuilt()) panel->stopCountdown();
}

void LeftPanel::stopCountdown() {
    Timer::remove({this, &LeftPanel::refreshTimes});
}

void LeftPanel::onExit() {
    hide();
    Msg::fubenLeave();
    stopCountdown();
}

} // namespace jade
