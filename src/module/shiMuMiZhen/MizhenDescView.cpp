/*
 * Fills the maze's description, with its level, from the `smmz` activity row; entering sends the
 * request and hides the view.
 */
#include "module/shiMuMiZhen/MizhenDescView.h"

#include "wire/Msg.h"

namespace jade {

void MizhenDescView::init() {
    const auto row = excel::ActivityMgr.at("smmz");
    fill(*row, fmt::format("{}级", row->level));
    title_->setText("石墓迷宫");
}

void MizhenDescView::onEnterClick() {
    Msg::mizhenEnter();
    hide();
}

} // namespace jade
