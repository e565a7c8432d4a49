#include "module/goldCarnival/GoldCarnivalPanel.h"

#include "wire/Msg.h"

namespace jade {

void GoldCarnivalPanel::init() {
    const auto first = excel::ActivityMgr.at("tjyb_1"), second = excel::ActivityMgr.at("tjyb_2");
    title_->setText("元宝嘉年华");
    condition_->setText(activityShow::conditionText(first->time_desc + "  " + second->time_desc,
                                                    fmt::to_string(first->level)));
    rule_->setText(first->rule_desc);
    activityShow::fillRewards(*awardIcon_, first->showGift, awardGrids_);
}

void GoldCarnivalPanel::onEnterClick() {
    Msg::bossEnter("ybjnh", 1);
    hide();
}

} // namespace jade
