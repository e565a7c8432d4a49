#include "module/activityCommonShow/ActivityShow.h"

#include "store/ItemLookup.h"
#include "utils/Text.h"

namespace jade::activityShow {

namespace {
constexpr float rewardSpacing = 100;
}

std::string conditionText(const ActivityMgrRow& row, std::string_view condition) {
    return fmt::format("活动时间：<color=#00ff00>{}</color>\n开启条件：<color=#00ff00>{}</color>",
                       row.time_desc, condition);
}

void fillRewards(Node& area, const std::string& showGift, std::vector<Ref<Grid>>& cells) {
    if (showGift.empty()) return;
    float x = 0;
    for (const std::string& id : split(showGift, ",")) {
        if (id.empty() || !findItemOrLog(id)) continue;
        Grid& cell = PoolManager::take(TYPE_GRID);
        area.addChild(cell);
        cell.node().setPos(x, 0);
        cell.onInit({.id = id});
        cells.emplace_back(cell);
        x += rewardSpacing;
    }
}

void clearToPool(std::vector<Ref<Grid>>& cells) {
    for (const Ref<Grid>& cell : std::exchange(cells, {})) {
        if (!cell) continue;
        cell->node().setPos(0, 0);
        PoolManager::push(TYPE_GRID, *cell);
    }
}

} // namespace jade::activityShow
