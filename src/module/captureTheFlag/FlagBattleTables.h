#pragma once

#include "utils/Table.h"

namespace jade {

/// Three rewards of the battle for the flag, which the server pays; the client reads none of them.
struct FlagBattleAwardRow {
    std::string itemId1, itemId2, itemId3;
    std::int64_t cnt1 = 0, cnt2 = 0, cnt3 = 0;
    ROW_FIELDS(itemId1, itemId2, itemId3, cnt1, cnt2, cnt3)
};

/// A place on the battle's map where the server puts a boost, in world units.
struct FlagBattlePointRow {
    int x = 0, z = 0;
    ROW_FIELDS(x, z)
};

namespace excel::wzzc {
/// By how the camp came out: "win", "draw" or "lose".
inline constexpr Table<std::string, FlagBattleAwardRow> awardCamp{"wzzc/awardCamp"};
/// By the player's rank, 1 to 100; 0 for none.
inline constexpr Table<int, FlagBattleAwardRow> awardPerson{"wzzc/awardPerson"};
inline constexpr Table<int, FlagBattlePointRow> bufPos{"wzzc/bufPos"};
} // namespace excel::wzzc

} // namespace jade
