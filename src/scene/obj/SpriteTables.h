#pragma once

#include "utils/Table.h"

namespace jade {

struct WeaponOffsetRow {
    float x = 0, y = 0;

    ROW_FIELDS(x, y)
};

namespace excel {

/// Weapons are drawn for a man's hand. This moves them into a woman's, by the name of the frame.
inline constexpr Table<std::string, WeaponOffsetRow> WeaponOffset{"WeaponOffset"};

} // namespace excel
} // namespace jade
