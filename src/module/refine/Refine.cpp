/*
 * Shows the price, experience and resulting level of the next refine and asks the server to carry
 * it out. Replies bring the day's count through setTimes, which fixes the table row that comes
 * next; redraw then works out all figures again from that count, the player record and the level
 * cap. The countdown keeps remainSec_, and once it is 0 or the cap is reached, redraw sends the
 * main UI a 0 for expRefining.
 */
#include "module/refine/Refine.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/Tip.h"
#include "module/refine/RefineTables.h"
#include "store/LevelTables.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void Refine::onInit() {
    totalRefineTimes_ = static_cast<int>(excel::ExpRefine.size());
    find<Text>("txtExpNum").setText("0");
    find<Button>("expRefine").setClick(this, &Refine::onRefine);
    find<Button>("Close").setClick(this, &Refine::onClose);
}

void Refine::exprefineRefineInfo(std::int64_t remainSec, int times) {
    // The first count, at once, is already a second below the one sent.
    countdown_.start(remainSec - 1, {this, &Refine::countDown}, {this, &Refine::countDown, std::int64_t{0}});
    setTimes(times);
    // The immediate count has already set remainSec_, which redraw compares with 0.
    redraw();
}

void Refine::exprefineRefineExp(int times) {
    Refine& window = instance();
    window.setTimes(times);
    window.redraw();
}

void Refine::updateGold() {
    if (Refine* window = ifShown()) window->redraw();
}

void Refine::countDown(std::int64_t left) {
    remainSec_ = left;
    find<Text>("txtCountdown").setText("活动倒计时：" + StringUtil::formatSecondsToStringDay(double(left)));
}

void Refine::setTimes(int times) {
    // A count that the table does not know is logged and the figures stay as they were.
    if (times < 0 || times > totalRefineTimes_) {
        Log::error("no refine follows refine {} of the day", times);
        return;
    }
    times_ = times;
    // After the last refine the row stays where it is: of 5 rows, 4 done gives row 5, and 5 done
    // gives row 5 again.
    nextTime_ = times == totalRefineTimes_ ? times : times + 1;
}

// Adds up what each level needs, from the current one on, until the sum passes what the player
// would have. With needs of 100, 120 and 150 from level 10, exp 50 and gain 170 reach 220: the
// sums 100 and 220 fit, 370 does not, so the result is 12. An exact fit counts as reached, and a
// level without a row ends the climb.
int Refine::predictedLevel(int level, std::int64_t exp, std::int64_t gain) {
    const std::int64_t reach = exp + gain;
    std::int64_t sum = 0;
    int predicted = level;
    for (int k = level;; ++k) {
        const auto row = excel::RoleExp.find(k);
        if (!row) break;
        sum += row->exp;
        if (sum > reach) break;
        predicted = k + 1;
    }
    return predicted;
}

void Refine::redraw() {
    find<Text>("times").setText(std::to_string(totalRefineTimes_ - times_));
    const PlayerRecord& player = PlayerManager::player();
    const int cap = Define::expRefineMaxLevel();
    if (player.level < cap) {
        const auto row = excel::ExpRefine.find(nextTime_);
        if (row) {
            find<Text>("Level").setText(std::to_string(predictedLevel(player.level, player.exp, row->exp)));
            find<Text>("txtExpNum").setText(std::to_string(row->exp));
            find<Text>("txtGoleNum")
                .setText(fmt::format("<color=#{}>{}</color>",
                                     player.gold >= row->price ? "00FF00FF" : "FF0000FF", row->price));
        }
    } else if (player.level == cap) {
        find<Text>("txtExpNum").setText("0");
        find<Text>("Level").setText(std::to_string(cap));
        find<Text>("txtGoleNum").setText("0");
    }
    // An empty remainSec_ does not equal 0, so a redraw before the first countdown does not report
    // the time as over.
    if (remainSec_ == 0) EventManager::Notify(events::serverControlBtn, "expRefining", 0);
    if (player.level >= cap) EventManager::Notify(events::serverControlBtn, "expRefining", 0);
}

void Refine::onRefine() {
    if (totalRefineTimes_ - times_ < 1) return Tip::show("今日已炼制五次！");
    const int cap = Define::expRefineMaxLevel();
    if (PlayerManager::player().level >= cap) return Tip::show(fmt::format("{}级后不可再炼制！", cap));
    Msg::exprefineRefineExp();
}

void Refine::onClose() {
    hide();
    countdown_.stop();
}

} // namespace jade
