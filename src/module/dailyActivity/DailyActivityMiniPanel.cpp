/*
 * Invites the player into the activity named by `activityId`, then leads there or closes when the
 * time is up. `activityId` and `cntDown` must both be set before the window is shown, since onShow
 * reads them.
 */
#include "module/dailyActivity/DailyActivityMiniPanel.h"

#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/shobak/ShobakPanel.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void DailyActivityMiniPanel::onInit() {
    find<Button>("enter").setClick(this, &DailyActivityMiniPanel::onEnter);
    find<Button>("close").setClick(this, &DailyActivityMiniPanel::hide);
}

void DailyActivityMiniPanel::onShow() {
    const auto row = excel::ActivityMgr.findOrLog(activityId);
    if (!row) return hide();
    find<Text>("name").setText(row->name);
    find<Image>("icon").setUrl("UI/Icon/acvivityIcon/" + row->icon);
    Timer::once({this, &DailyActivityMiniPanel::hide}, cntDown);
}

void DailyActivityMiniPanel::onHide() {
    // Names the same target and method as onShow did. A timer left over from a window closed early
    // would cut the next invitation short.
    Timer::remove({this, &DailyActivityMiniPanel::hide});
}

void DailyActivityMiniPanel::onEnter() {
    const auto row = excel::ActivityMgr.findOrLog(activityId);
    // This key opens a window and needs no row; the others need one for their NPC.
    if (activityId == "hcz")
        ShobakPanel::instance().show();
    else if (row)
        Msg::sceneFlyToNpc(row->npcMap, row->npcId);
    hide();
}

} // namespace jade
