#pragma once

#include "store/ItemTables.h"

#include <fmt/format.h>

namespace jade {

/// The highest values that washing gives a piece. An attribute whose cap is 0 is not washed.
struct BaptizeMaxRow : AttrRow {
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, name)
};

/// The bonus of a set of washed pieces, by wash level.
struct BaptizeSuitAttrRow : AttrRow {
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, name)
};

namespace excel {
inline constexpr Table<std::string, BaptizeMaxRow> equipBaptizeMax{"equip/equipBaptize/equipBaptizeMax"};
inline constexpr Table<int, BaptizeSuitAttrRow> equipBaptizeSuitAttr{
    "equip/equipBaptize/equipBaptizeSuitAttr"};
} // namespace excel

inline std::string baptizeMaxKey(const EquipItemRow& piece) {
    return fmt::format("baptizeMax_{}_{}_{}", piece.jobId, piece.areaOfBody, piece.rebirth);
}

} // namespace jade
