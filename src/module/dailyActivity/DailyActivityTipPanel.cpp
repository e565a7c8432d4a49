/*
 * Shows the detail of one activity, joined from two tables: texts and gifts from ActivityTip, the
 * level from ActivityMgr. open checks that both have the key and stores it on the single window
 * before show(), because onShow reads it from there.
 */
#include "module/dailyActivity/DailyActivityTipPanel.h"

#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"

namespace jade {

void DailyActivityTipPanel::open(const std::string& activityId) {
    if (!excel::ActivityTip.find(activityId) || !excel::ActivityMgr.find(activityId)) return;
    DailyActivityTipPanel& tip = instance();
    tip.activityId = activityId;
    tip.show();
}

void DailyActivityTipPanel::onInit() {
    find<Button>("bg/Close").setClick(this, &DailyActivityTipPanel::hide);
}

void DailyActivityTipPanel::onShow() {
    const auto tip = excel::ActivityTip.find(activityId);
    const auto row = excel::ActivityMgr.find(activityId);
    // Checked again, since `activityId` is public and the window can be shown without open.
    if (!tip || !row) return hide();
    find<Text>("bg/title").setText(tip->name);
    find<Text>("bg/npc").setText(fmt::format("<color=#00ff00>活动NPC</color>: {}", tip->npc));
    find<Text>("bg/time").setText(fmt::format("<color=#00ff00>活动时间</color>: {}", tip->time));
    find<Text>("bg/level").setText(fmt::format("<color=#00ff00>参与等级</color>: {}", row->level));
    find<Text>("bg/desc").setText(tip->desc);
    // Emptied before filling, so that gifts of an earlier activity never mix with these.
    gifts_.clear();
    for (const std::string& id : tip->gift) gifts_.add(find<Node>("bg/gift")).onInit({.id = id});
}

void DailyActivityTipPanel::onHide() {
    gifts_.clear();
}

} // namespace jade
