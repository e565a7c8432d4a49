/*
 * Shared pieces for the activity views: a countdown tied to a view's visibility, a strip of reward
 * slots, and the small rules for ranking prizes and buttons.
 */
#include "module/activity/ActivityParts.h"

#include "component/Widgets.h"
#include "module/activity/ActivityModel.h"

#include <algorithm>
#include <fmt/format.h>

namespace jade {

void ViewCountdown::start(Node& view, Text& text, std::int64_t seconds, bool endsAtOnce) {
    view_ = view;
    text_ = text;
    seconds_ = seconds;
    // A count from an earlier start is stopped here too, so it cannot write over the text later.
    if (seconds <= 0) {
        stop();
        if (endsAtOnce) text.setText(activityOverText);
        return;
    }
    // The first second is taken off before counting: a start with 60 shows 59 first.
    countdown_.start(seconds - 1, {this, &ViewCountdown::show}, {this, &ViewCountdown::end});
}

void ViewCountdown::stop() {
    countdown_.stop();
}

bool ViewCountdown::isSeen() {
    // Both callbacks ask this before touching the text, so a hidden or vanished view ends the
    // count by itself.
    if (view_ && view_->isShown() && text_) return true;
    stop();
    return false;
}

void ViewCountdown::show(std::int64_t left) {
    if (!isSeen()) return;
    seconds_ = left;
    text_->setText(fmt::format(fmt::runtime(format_), ActivityModel::getTimeFormat(seconds_)));
}

void ViewCountdown::end() {
    if (!isSeen()) return;
    seconds_ = 0;
    text_->setText(activityOverText);
}

void RewardStrip::fill(Node& strip, const std::optional<RewardList>& rewards) {
    // An empty list that outlives the call lets the reference below bind in both cases without
    // copying the rewards.
    static const RewardList none;
    slots_.resize(strip, rewards ? rewards->size() : 0);
    const RewardList& list = rewards ? *rewards : none;
    for (std::size_t index = 0; index < list.size(); ++index) slots_.at(index).onInit(list[index]);
}

PrizeClaim prizeClaimOf(int place, std::int64_t selfRank, int calculated, int taken) {
    // With selfRank 3 and calculated 1, place 3 is Claimable while taken is 0 and Claimed at 1;
    // place 2 is NotReached either way.
    if (place != selfRank || calculated != 1) return PrizeClaim::NotReached;
    return taken == 1 ? PrizeClaim::Claimed : PrizeClaim::Claimable;
}

const RankEntry* holderOf(const std::vector<RankEntry>& board, int place) {
    const auto entry = std::ranges::find(board, place, &RankEntry::index);
    // The pointer leads into the caller's board and is good only while that board is unchanged.
    return entry == board.end() ? nullptr : &*entry;
}

std::string ownRankText(std::int64_t selfRank) {
    return selfRank > 0 ? fmt::format("我的排名：<color=#00ff00>{}</color>", selfRank)
                        : "我的排名：<color=#00ff00>未上榜</color>";
}

void setButtonState(Button& button, bool clickable, bool grey) {
    button.interactable = clickable;
    button.node().setDisable(grey, true);
}

} // namespace jade
