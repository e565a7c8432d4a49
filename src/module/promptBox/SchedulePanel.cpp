/*
 * Fills a bar by the time elapsed since show, then hides it and calls the callback.
 */
#include "module/promptBox/SchedulePanel.h"

#include "component/Widgets.h"
#include "utils/Timer.h"

namespace jade {

namespace {
constexpr double tickSeconds = 0.1;
} // namespace

void SchedulePanel::show(double totalTime, std::string_view msg, Kind type, Callback<> callback) {
    Panel::show();
    totalTime_ = totalTime;
    typeSchedule = type;
    callback_ = std::move(callback);
    startTime_ = Timer::now();
    find<Image>("schedule").setFillAmount(0);
    find<Text>("Text").setText(msg);
    repeatWhileShown({this, &SchedulePanel::tick}, tickSeconds);
}

void SchedulePanel::tick() {
    // With a total of 2, half a second gives 0.25. A total of zero or less counts as full at the
    // first tick, which avoids the division.
    const double progress = totalTime_ > 0 ? (Timer::now() - startTime_) / totalTime_ : 1;
    find<Image>("schedule").setFillAmount(progress);
    if (progress < 1) return;
    // Hidden first, so that a callback which shows the bar again does not have it closed.
    hide();
    callback_();
}

} // namespace jade
