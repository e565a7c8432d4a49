/*
 * Fills the shared activity window from the table row "mzrq", splitting its gift ids into
 * `awardInfo`, and enters that same activity on a press.
 */
#include "module/demonIntrude/DemonIntrudePanel.h"

#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

void DemonIntrudePanel::init() {
    const auto row = excel::ActivityMgr.at("mzrq");
    fill(*row, fmt::to_string(row->level));
    title_->setText("魔族入侵");
    awardInfo = split(row->showGift, ",");
}

void DemonIntrudePanel::onEnterClick() {
    Msg::bossEnter("mzrq", 1);
    onHideEff();
}

} // namespace jade
