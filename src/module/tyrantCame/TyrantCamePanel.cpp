#include "module/tyrantCame/TyrantCamePanel.h"

#include "wire/Msg.h"

namespace jade {

void TyrantCamePanel::init() {
    const auto first = excel::ActivityMgr.at("bjjl_1"), second = excel::ActivityMgr.at("bjjl_2");
    title_->setText("暴君降临");
    condition_->setText(activityShow::conditionText(first->time_desc + " " + second->time_desc,
                                                    fmt::format("{}级", second->level)));
    rule_->setText(second->rule_desc);
    activityShow::fillRewards(*awardIcon_, second->showGift, awardGrids_);
}

void TyrantCamePanel::onEnterClick() {
    Msg::baojunEnter();
    hide();
}

} // namespace jade
