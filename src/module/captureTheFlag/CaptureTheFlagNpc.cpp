#include "module/captureTheFlag/CaptureTheFlagNpc.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/activityCommonShow/ActivityShow.h"
#include "module/mission/BossTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr auto activityKey = "wzzc";
constexpr float rewardSpacing = 100;
} // namespace

void CaptureTheFlagNpc::onInit() {
    find<Button>("close").setClick(this, &CaptureTheFlagNpc::hide);
    find<Button>("enter").setClick(this, &CaptureTheFlagNpc::onEnter);
}

void CaptureTheFlagNpc::onShow() {
    const auto row = excel::ActivityMgr.at(activityKey);
    find<Text>("name").setText(row->name);
    find<Text>("condition").setText(activityShow::conditionText(*row, fmt::to_string(row->level)));
    find<Text>("rule").setText(row->rule_desc);
    Node& area = find<Node>("Content");
    for (Node* child : area.children()) child->destroy();
    const auto floor = excel::Boss.findOrLog(activityKey);
    if (!floor) return;
    float x = 0;
    for (const auto& [id, count] : {std::pair{floor->enterItemId1, floor->enterItemCnt1},
                                    std::pair{floor->enterItemId2, floor->enterItemCnt2}}) {
        if (id.empty()) continue;
        Grid& cell = Grid::create();
        area.addChild(cell);
        cell.node().setPos(x, 0);
        cell.onInit({.id = id, .cnt = count});
        x += rewardSpacing;
    }
}

void CaptureTheFlagNpc::onEnter() {
    Msg::bossEnter(activityKey, 1);
    hide();
}

} // namespace jade
