/*
 * Builds the condition text and the reward slots of the entry panels, and writes them into the
 * template's nodes. Text and rewards are prepared first, by conditionText and giftsOf;
 * EntryContent::fill then only places them.
 */
#include "module/activityCommonShow/ActivityShow.h"

#include "store/ItemLookup.h"
#include "utils/Text.h"

namespace jade::activityShow {

std::string conditionText(const ActivityMgrRow& row, std::string_view condition) {
    return conditionText(row.time_desc, condition);
}

std::string conditionText(std::string_view time, std::string_view condition) {
    return fmt::format("活动时间：<color=#00ff00>{}</color>\n开启条件：<color=#00ff00>{}</color>", time,
                       condition);
}

std::vector<GridSlotData> giftsOf(const std::string& showGift) {
    std::vector<GridSlotData> gifts;
    // The empty test stands before the lookup, so that "1,,2" looks up just "1" and "2" and keeps
    // their order.
    for (const std::string& id : split(showGift, ","))
        if (!id.empty() && findItemOrLog(id)) gifts.push_back({.id = id});
    return gifts;
}

void EntryContent::fill(Node& panel, std::string_view name, std::string_view condition, std::string_view rule,
                        const std::vector<GridSlotData>& rewards) {
    panel.find<Text>("name").setText(name);
    panel.find<Text>("condition").setText(condition);
    panel.find<Text>("rule").setText(rule);
    rewards_.fill(panel.find<Node>("Content"), rewards);
}

} // namespace jade::activityShow
