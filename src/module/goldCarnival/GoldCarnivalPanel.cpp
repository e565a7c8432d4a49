/*
 * Fills the activity panel from two table rows, and on entering sends the request and hides.
 */
#include "module/goldCarnival/GoldCarnivalPanel.h"

#include "wire/Msg.h"

namespace jade {

void GoldCarnivalPanel::init() {
    // Only the times come from both rows; level, rules and gifts are the first's.
    const auto first = excel::ActivityMgr.at("tjyb_1"), second = excel::ActivityMgr.at("tjyb_2");
    fill("元宝嘉年华",
         activityShow::conditionText(first->time_desc + "  " + second->time_desc,
                                     fmt::to_string(first->level)),
         first->rule_desc, first->showGift);
}

void GoldCarnivalPanel::onEnterClick() {
    Msg::bossEnter("ybjnh", 1);
    hide();
}

} // namespace jade
