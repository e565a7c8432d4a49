/*
 * Fills the calendar's two kinds of cell from a table row and, for the daily and limited ones,
 * from the server's state. The cells decide only what is visible: their presses go to the one
 * DailyActivityPanel with the activity's key, and the panel works out where that leads. The choice
 * between lock, state text and enter button tests the same conditions as activityOrder::weightOf,
 * so a change to one needs the same change in the other, or the order and the look of the list
 * drift apart.
 */
#include "module/dailyActivity/DailyActivityItem.h"

#include "component/Widgets.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "utils/LocalTime.h"

namespace jade {
namespace {

constexpr int notYetOpen = 0, open = 1;

std::string iconOf(const ActivityMgrRow& row) {
    return "UI/Icon/acvivityIcon/" + row.icon;
}

} // namespace

void DailyActivityItem::onInit(const ListedActivity& activity, const server::ActivityActInfo* state,
                               int level) {
    const ActivityMgrRow& row = *activity.row;
    // Without a state the count reads as zero, for example 0/3.
    const std::int64_t done = state ? static_cast<std::int64_t>(state->num) : 0;
    find<Text>("name").setText(row.name);
    find<Text>("times").setText(fmt::format("次数 {}/{}", done, row.times));
    find<Text>("score").setText(fmt::format("活跃 {}", row.score));
    find<Image>("icon").setUrl(iconOf(row));
    find<Node>("sale").SetActive(row.sale == 1);

    Node& enter = find<Node>("enter");
    Text& lock = find<Text>("lock");
    Text& stateText = find<Text>("state");
    // A cell is filled again for other activities, so all three are hidden first; the branches
    // below then show exactly one of them.
    enter.SetActive(false);
    lock.node().SetActive(false);
    stateText.node().SetActive(false);
    const auto showState = [&](std::string text) {
        stateText.setText(text);
        stateText.node().SetActive(true);
    };
    if (level < row.level) {
        lock.setText(fmt::format("{}级开启", row.level));
        lock.node().SetActive(true);
    } else if (state && state->stat == notYetOpen) {
        showState(LocalTime::of(state->startSec).format("%H:%M开启"));
    } else if (state && state->stat == open) {
        // At 3 of 3 a daily activity reads as done and loses its button, whereas a limited one
        // keeps it until its state changes.
        const bool isDone = done >= row.times;
        if (isDone && row.atype == ActivityTab::Daily)
            showState("已完成");
        else
            enter.SetActive(true);
    } else {
        // Reached with any other `stat`, and also with no state at all: an activity that the
        // server has not reported reads as over.
        showState("<color=#ff0000>已结束</color>");
    }

    DailyActivityPanel& calendar = DailyActivityPanel::instance();
    // The key is bound at each filling, because the cell may have stood for another activity
    // before.
    enter.get<Button>().setClick(&calendar, &DailyActivityPanel::onCell, activity.key);
    find<Button>("body").setClick(&calendar, &DailyActivityPanel::onDetail, activity.key);
}

void DailyActivitySenior::onInit(const ListedActivity& activity) {
    const ActivityMgrRow& row = *activity.row;
    find<Image>("bg").setUrl("UI/activity/" + row.backGround, true);
    // The title is a picture found by the activity's key; `name` from the row is not used here.
    find<Image>("nameImg").setUrl("UI/activity/name_" + activity.key, true);
    find<Image>("icon").setUrl(iconOf(row));
    find<Text>("desc1").setText(row.desc1);
    find<Text>("desc2").setText(row.desc2);
    find<Button>("enter").setClick(&DailyActivityPanel::instance(), &DailyActivityPanel::onCell,
                                   activity.key);
}

} // namespace jade
