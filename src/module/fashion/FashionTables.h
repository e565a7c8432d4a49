#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

enum class FashionType { Clothes = 1, Weapon, Footprint };

/// A fashion piece. Its key also names its equipment row, which has its attributes and its look.
struct ShiZhuangRow {
    std::string equipId;
    FashionType type{};
    int order = 0;
    std::string name;
    bool limitTime = false;
    std::string modelId; ///< A footprint's effect.
    RewardList conusme;  ///< The first entry activates it; without one, `des` says how it is won.
    std::string des;
    int level = 0;
    ROW_FIELDS(equipId, type, order, name, limitTime, modelId, conusme, des, level)
};

/// A heading of the fashion window.
struct ShiZhuangTypeRow {
    std::string typeName;
    ROW_FIELDS(typeName)
};

namespace excel {
inline constexpr Table<std::string, ShiZhuangRow> ShiZhuang{"ShiZhuang"};
/// By the kind's number.
inline constexpr Table<int, ShiZhuangTypeRow> ShiZhuangType{"ShiZhuangType"};
} // namespace excel

} // namespace jade
