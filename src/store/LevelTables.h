#pragma once

#include "utils/Table.h"
#include "wire/Records.h"

namespace jade {

struct RoleExpRow {
    /// What it takes to go from this level to the next.
    std::int64_t exp = 0;
    /// What a second in each of the timed events is worth. Only the server reads these.
    std::int64_t expPerSecCbtx = 0, expPerSecPalace = 0, expPerSecSbk = 0, expPerSecWzzc = 0,
                 honorPerSecCbtx = 0;
    ROW_FIELDS(exp, expPerSecCbtx, expPerSecPalace, expPerSecSbk, expPerSecWzzc, honorPerSecCbtx)
};

/// The attributes of a class at a level, before any equipment. Only the server reads them.
struct RoleLevelRow : AttrBlock {
    ROW_FIELDS(maxHp, maxMp, maxNeigong, wugongMin, wugongMax, mogongMin, mogongMax, daogongMin, daogongMax,
               wufangMin, wufangMax, mofangMin, mofangMax, zhunque, shanbi)
};

namespace excel {

inline constexpr Table<int, RoleExpRow> RoleExp{"RoleExp"};
/// Keyed "CLASS_LEVEL".
inline constexpr Table<std::string, RoleLevelRow> RoleLevel{"RoleLevel"};

} // namespace excel
} // namespace jade
