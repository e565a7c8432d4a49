/*
 * Fills the shared entry dialog from the "cbtx" activity row, with its level as the condition;
 * entering sends the request and closes the dialog.
 */
#include "module/chenbatianxia/chenbatianxiaNpcPanel.h"

#include "wire/Msg.h"

namespace jade {
namespace {
constexpr auto activityKey = "cbtx";
}

void chenbatianxiaNpcPanel::onShow() {
    const auto row = excel::ActivityMgr.at(activityKey);
    fill(*row, activityShow::conditionText(*row, fmt::format("{}级", row->level)));
}

void chenbatianxiaNpcPanel::onEnter() {
    Msg::bossEnter(activityKey, 1);
    hide();
}

} // namespace jade
