#pragma once

#include "store/Enums.h"
#include "utils/Table.h"

namespace jade {

/// A named set of pieces. Only the check of the tables reads it, to see that each piece exists.
struct EquipSetRow {
    int group = 0;
    Job job = JOB_ANY;
    std::string name;
    std::vector<std::string> combination;
    ROW_FIELDS(group, job, name, combination)
};

/// The pieces that go with a skill.
struct SkillSuitRow {
    std::vector<std::string> equipList;
    ROW_FIELDS(equipList)
};

/// The chances, in percent, of the three outcomes of raising luck from a level.
struct LuckRateRow {
    int success = 0;
    int same = 0;
    int fail = 0;
    ROW_FIELDS(success, same, fail)
};

namespace excel {
inline constexpr Table<int, EquipSetRow> equipSuit{"equip/equipSuit"};
inline constexpr Table<int, SkillSuitRow> SkillSuit{"equip/SkillSuit"};
inline constexpr Table<int, LuckRateRow> XinYunRate{"equip/XinYunRate"};
} // namespace excel

} // namespace jade
