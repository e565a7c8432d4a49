#pragma once

#include "utils/Table.h"

#include <string>
#include <vector>

namespace jade {

/// A synthesis recipe, keyed by the piece that it makes.
struct EquipCompundRow {
    int conditionType = 0;  ///< 1: any pieces of the levels in `level`; else pieces of `equipItem`.
    std::vector<int> level; ///< {min, max}, {the one level}, or empty.
    std::string equipItem;  ///< The material; for a level recipe, only the picture in the material's place.
    int equipNum = 0;
    std::int64_t digsScore = 0;
    int startDay = 0; ///< The first server day on which it may be made; 0 from the first.
    int endDay = 0;
    int group = 0;
    int sectionId = 0;
    std::string filterName; ///< The section's name.
    int sortId = 0;
    int job = 0;
    int rebirth = 0;
    ROW_FIELDS(conditionType, level, equipItem, equipNum, digsScore, startDay, endDay, group, sectionId,
               filterName, sortId, job, rebirth)
};

namespace excel {
inline constexpr Table<std::string, EquipCompundRow> equipCompund{"equip/equipCompund"};
}

} // namespace jade
