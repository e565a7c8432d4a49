#include "module/activity/ActivityParts.h"

#include "component/Widgets.h"
#include "module/activity/ActivityModel.h"
#include "utils/Timer.h"

namespace jade {

void ViewCountdown::start(Node& view, Text& text, std::int64_t seconds, bool endsAtOnce) {
    view_ = view;
    text_ = text;
    seconds_ = seconds;
    if (seconds <= 0) {
        stop();
        if (endsAtOnce) text.setText(activityOverText);
        return;
    }
    Timer::add({this, &ViewCountdown::tick}, 1);
    tick();
}

void ViewCountdown::stop() {
    Timer::remove({this, &ViewCountdown::tick});
}

void ViewCountdown::tick() {
    if (!view_ || !view_->isShown() || !text_) return stop();
    if (--seconds_ <= 0) {
        stop();
        text_->setText(activityOverText);
        return;
    }
    text_->setText(fmt::format(fmt::runtime(format_), ActivityModel::getTimeFormat(seconds_)));
}

void RewardStrip::fill(Node& strip, const std::optional<RewardList>& rewards) {
    static const RewardList none;
    slots_.resize(strip, rewards ? rewards->size() : 0);
    const RewardList& list = rewards ? *rewards : none;
    for (std::size_t index = 0; index < list.size(); ++index) slots_.at(index).onInit(list[index]);
}

void setButtonState(Button& button, bool clickable, bool grey) {
    button.interactable = clickable;
    button.node().setDisable(grey, true);
}

} // namespace jade
