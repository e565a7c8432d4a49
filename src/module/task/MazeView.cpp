/*
 * Drives the maze tracker: show picks the node of one stage, showExploration and showBoss fill in
 * texts, and refresh redraws the time left. The countdown is kept as an end time on the server's
 * clock, so refresh needs no count of frames.
 */
#include "module/task/MazeView.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "scene/MapManager.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int chamberStage = 3;
constexpr std::string_view green = "#1ed632";

} // namespace

void MazeView::Awake() {
    find<Button>("quit").setClick([] { Msg::fubenLeave(); });
}

// Stages 1 to 3 match the nodes zhuangtai1 to zhuangtai3; any other number hides all three.
void MazeView::show(int stage) {
    SetActive(true);
    const auto scene = excel::Scene.at(MapManager::instance().getMapId());
    find<Text>("txtTitle").setText(scene->name + (stage == chamberStage ? "" : "(共4层)"));
    for (int each = 1; each <= chamberStage; ++each)
        find<Node>(fmt::format("zhuangtai{}", each)).SetActive(each == stage);
}

// In the frame where the time runs out, the end time is dropped but the closing text is still
// written; later frames return at the first line.
void MazeView::refresh() {
    if (!miZhenTime_) return;
    const std::int64_t left = *miZhenTime_ - PlayerManager::getServerTime();
    if (left <= 0) miZhenTime_.reset();
    find<Text>("txtTime").setText(
        left > 0 ? "时间 :" + StringUtil::formatSecondsToString(static_cast<double>(left)) : "已经结束");
}

void MazeView::showExploration(bool isExplored, std::string_view pos) {
    find<Text>("zhuangtai1/txt9")
        .setText(isExplored ? colored("已探索区域", green) : colored("未探索区域", "#e91033"));
    Image& region = find<Image>("zhuangtai1/imgPos");
    // An unexplored region hides the picture, while an explored one without a name leaves it as it
    // was.
    if (!isExplored) return region.SetActive(false);
    if (pos.empty()) return;
    region.SetActive(true);
    region.setUrl(fmt::format("UI/shiMuMiZhen/{}", pos));
}

void MazeView::showBoss(bool isAlive) {
    find<Text>("zhuangtai3/txtBossState")
        .setText("BOSS状态：" + (isAlive ? colored("未击杀", "#cb172d") : colored("已击杀", green)));
}

// Replaces a countdown that is still running. With 60 seconds at server time 1000, it ends at
// 1060.
void MazeView::startCountdown(std::int64_t seconds) {
    miZhenTime_ = PlayerManager::getServerTime() + seconds;
}

} // namespace jade
