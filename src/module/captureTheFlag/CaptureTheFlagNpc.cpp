/*
 * Fills the entry dialog of one event and sends the request to enter. The same key finds the
 * event's row and the floor's row, and names the floor in the request.
 */
#include "module/captureTheFlag/CaptureTheFlagNpc.h"

#include "module/mission/BossTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr auto activityKey = "wzzc";
} // namespace

void CaptureTheFlagNpc::onShow() {
    const auto row = excel::ActivityMgr.at(activityKey);
    std::vector<GridSlotData> rewards;
    // A missing floor row leaves the rewards empty, and the dialog is still filled. Each of its
    // two item places counts only if it has an id.
    if (const auto floor = excel::Boss.findOrLog(activityKey))
        for (const auto& [id, count] : {std::pair{floor->enterItemId1, floor->enterItemCnt1},
                                        std::pair{floor->enterItemId2, floor->enterItemCnt2}})
            if (!id.empty()) rewards.push_back({.id = id, .cnt = count});
    fill(*row, activityShow::conditionText(*row, fmt::to_string(row->level)), rewards);
}

void CaptureTheFlagNpc::onEnter() {
    Msg::bossEnter(activityKey, 1);
    hide();
}

} // namespace jade
