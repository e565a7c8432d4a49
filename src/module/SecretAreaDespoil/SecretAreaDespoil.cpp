#include "module/SecretAreaDespoil/SecretAreaDespoil.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/activityCommonShow/ActivityShow.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr float rewardSpacing = 100;
}

void SecretAreaDespoil::onInit() {
    find<Button>("close").setClick([this] { onHideEff(); });
    find<Button>("enter").setClick(this, &SecretAreaDespoil::onEnter);
    const auto row = excel::ActivityMgr.at("mjdb");
    find<Text>("name").setText(row->name);
    find<Text>("condition").setText(activityShow::conditionText(*row, fmt::to_string(row->level)));
    find<Text>("rule").setText(row->rule_desc);
    rememberPosition();
    Node& area = find<Node>("Content");
    for (Node* child : area.children())
        if (child->GetActive()) child->destroy();
    float x = 0;
    for (const std::string& id : split(row->showGift, ",")) {
        if (id.empty()) continue;
        Grid& cell = Grid::create();
        area.addChild(cell);
        cell.node().setPos(x, 0);
        cell.onInit({.id = id});
        x += rewardSpacing;
    }
}

void SecretAreaDespoil::onEnter() {
    onHideEff();
    Msg::gemsnatchJoinIn();
}

} // namespace jade
