#include "module/chenbatianxia/chenbatianxiaNpcPanel.h"

#include "component/Widgets.h"
#include "module/activityCommonShow/ActivityShow.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr auto activityKey = "cbtx";
}

void chenbatianxiaNpcPanel::onInit() {
    find<Button>("close").setClick(this, &chenbatianxiaNpcPanel::hide);
    find<Button>("enter").setClick(this, &chenbatianxiaNpcPanel::onEnter);
    for (Node* child : find<Node>("Content").children())
        if (child->GetActive()) child->destroy();
}

void chenbatianxiaNpcPanel::onShow() {
    activityShow::clearToPool(gridList);
    const auto row = excel::ActivityMgr.at(activityKey);
    find<Text>("name").setText(row->name);
    find<Text>("condition").setText(activityShow::conditionText(*row, fmt::format("{}级", row->level)));
    find<Text>("rule").setText(row->rule_desc);
    activityShow::fillRewards(find<Node>("Content"), row->showGift, gridList);
}

void chenbatianxiaNpcPanel::onHide() {
    activityShow::clearToPool(gridList);
}

void chenbatianxiaNpcPanel::onEnter() {
    Msg::bossEnter(activityKey, 1);
    hide();
}

} // namespace jade
