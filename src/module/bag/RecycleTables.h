#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// A category that is recycled at one stroke.
struct ReceiveListRow {
    std::string name;
    RecycleCondition recCondition = REC_CONDITION_LEVEL;
    /// By the condition: a band of levels such as "60|69", a rebirth count, or an item type.
    std::string conditionValue;
    bool isList = false;   ///< A row of the list, and not one of the two large buttons.
    int openCondition = 0; ///< The server day from which it is offered; 0 for always.
    int itemId = 0;        ///< What a request calls the category.

    ROW_FIELDS(name, recCondition, conditionValue, isList, openCondition, itemId)
};

/// What recycling one of an item gives.
struct EquipRecycleRow {
    std::string name;
    std::int64_t exp = 0;
    RewardList recycle;

    ROW_FIELDS(name, exp, recycle)
};

namespace excel {
inline constexpr Table<int, ReceiveListRow> ReceiveList{"ReceiveList"};
inline constexpr Table<std::string, EquipRecycleRow> equipRecycle{"equip/equipRecycle"};
} // namespace excel

} // namespace jade
