/*
 * Shows `secLeft` at once, then lowers it by one a second and stays at 0 without closing the
 * window.
 */
#include "module/mission/DailyMissionCountDown.h"

#include "component/Widgets.h"

namespace jade {

void DailyMissionCountDown::onShow() {
    repeatWhileShown({this, &DailyMissionCountDown::tick}, 1);
    draw();
}

void DailyMissionCountDown::tick() {
    secLeft = std::max<std::int64_t>(0, secLeft - 1);
    draw();
}

void DailyMissionCountDown::draw() {
    find<Text>("Text").setText(secLeft);
}

} // namespace jade
