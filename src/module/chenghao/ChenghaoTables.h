#pragma once

#include "utils/Table.h"

namespace jade {

/// A title: its picture under "UI/Title/", and what it adds while it is worn.
struct ChenghaoRow {
    std::string picture, name;
    std::int64_t minDonate = 0;
    std::int64_t maxHp = 0;
    std::int64_t pkHarm = 0, pkAvoid = 0; ///< Parts per 10000.
    std::int64_t shanbi = 0;
    std::int64_t wugongMin = 0, wugongMax = 0, mogongMin = 0, mogongMax = 0, daogongMin = 0, daogongMax = 0;
    ROW_FIELDS(picture, name, minDonate, maxHp, pkHarm, pkAvoid, shanbi, wugongMin, wugongMax, mogongMin,
               mogongMax, daogongMin, daogongMax)
};

namespace excel {
inline constexpr Table<std::string, ChenghaoRow> Chenghao{"Chenghao"};
}

} // namespace jade
