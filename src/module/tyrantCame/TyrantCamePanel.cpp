/*
 * Fills the shared activity panel from two table rows: the times of both sessions, but the level,
 * rules and gifts of the second.
 */
#include "module/tyrantCame/TyrantCamePanel.h"

#include "wire/Msg.h"

namespace jade {

void TyrantCamePanel::init() {
    const auto first = excel::ActivityMgr.at("bjjl_1"), second = excel::ActivityMgr.at("bjjl_2");
    fill("暴君降临",
         activityShow::conditionText(first->time_desc + " " + second->time_desc,
                                     fmt::format("{}级", second->level)),
         second->rule_desc, second->showGift);
}

void TyrantCamePanel::onEnterClick() {
    Msg::baojunEnter();
    hide();
}

} // namespace jade
