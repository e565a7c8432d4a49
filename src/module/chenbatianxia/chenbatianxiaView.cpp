/*
 * Shows the battle's reports and runs the countdown between them. updateData turns the seconds
 * left into an end time on the server's clock, and playTime works out the rest from that, so the
 * line keeps counting without new reports.
 */
#include "module/chenbatianxia/chenbatianxiaView.h"

#include "component/Widgets.h"
#include "module/activityCommonShow/ActivityShow.h"
#include "module/common/TipDecPanel.h"
#include "module/misc/MsgPanel.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto activityKey = "cbtx";
constexpr int preparing = 1;
constexpr float rewardScale = 0.8f;

} // namespace

void chenbatianxiaView::onInit() {
    find<Button>("tip").setClick(this, &chenbatianxiaView::onTip);
    find<Button>("nextButton").setClick([] {
        MsgPanel::instance().showVeiw("是否确认退出本次称霸天下活动场景？", [] { Msg::fubenLeave(); });
    });
}

void chenbatianxiaView::onShow() {
    awardList.fill(find<Node>("awards"), activityShow::giftsOf(excel::ActivityMgr.at(activityKey)->showGift));
    // The scale is set after fill, which provides the cells.
    for (Grid* cell : awardList.cells()) cell->node().setScale(rewardScale);
    // Brings the line up to date at once if a report has already come in.
    playTime();
}

void chenbatianxiaView::onHide() {
    removeGrid();
}

void chenbatianxiaView::updateData(std::int64_t secLeft, std::int64_t totalNum, std::int64_t nowNum,
                                   std::int64_t killNum, int stage, int reviveNum, int allRevives,
                                   std::int64_t scoreNum) {
    battleStage = stage;
    const bool isPreparing = stage == preparing;
    find<Node>("revive").SetActive(!isPreparing);
    find<Node>("figures").SetActive(!isPreparing);
    find<Node>("desc").SetActive(isPreparing);
    timeDesc = isPreparing ? "战斗开启倒计时：%s" : "剩余时间：%s";
    // During preparation these texts are hidden, so they keep their old values until the first
    // report of the next stage.
    if (!isPreparing) {
        find<Text>("figures/nowNum").setText(fmt::format("{}/{}", nowNum, totalNum));
        find<Text>("figures/killNum").setText(fmt::to_string(killNum));
        find<Text>("figures/scoreNum").setText(fmt::to_string(scoreNum));
        find<Text>("revive").setText(fmt::format("复活:{}/{}", reviveNum, allRevives));
    }
    ReviveNum = reviveNum;
    totalReviveNum = allRevives;
    // With a server time of 1000 and 90 seconds left, the end is 1090; at 1030 playTime shows 60
    // seconds.
    nowTime = PlayerManager::getServerTime() + secLeft;
    playTime();
}

void chenbatianxiaView::playTime() {
    // Zero means that no report has come yet, and timeDesc is still empty then.
    if (nowTime == 0) return;
    // The end can pass before the next report arrives; the line then stays at zero instead of
    // going negative.
    const std::int64_t left = std::max<std::int64_t>(0, nowTime - PlayerManager::getServerTime());
    std::string line = fillFormat(timeDesc, StringUtil::formatSecondsToString(static_cast<double>(left)));
    // The line changes about once a second but is worked out in every frame, so an unchanged text
    // is not set again.
    if (line == timeStr) return;
    timeStr = std::move(line);
    find<Text>("txtTime").setText(timeStr);
}

void chenbatianxiaView::onTip() {
    TipDecPanel::instance().viewConfigDec(activityKey, find<Node>("tip"));
}

} // namespace jade
