#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// An office of a guild, by its number (`GuildOffice`). The seats and the rights are the server's to check.
struct GuildOfficeRow {
    std::string name;
    std::string color; ///< Six hex digits.
    int cap = 0;
    int canApplySbk = 0;
    int canCallBoss = 0;
    ROW_FIELDS(name, color, cap, canApplySbk, canCallBoss)
};

/// A level of a guild. Its attribute columns are the bonus that the members get.
struct GuildLvRow : AttrRow {
    int memberCap = 0;
    std::int64_t expCap = 0; ///< The funds at which the level is complete; 0 at the top level.
    std::int64_t moneyNeed = 0;
    int bufId = 0;
    std::string bossId;
    int bossMapId = 0;
    int bossX = 0;
    int bossZ = 0;
    ROW_FIELDS_WITH_BASE(AttrRow, memberCap, expCap, moneyNeed, bufId, bossId, bossMapId, bossX, bossZ)
};

/// A rule by which the warehouse clears itself. Its key is what is sent.
struct GuildClearBagRow {
    std::string desc;
    int lv = 0;
    int zhuan = 0;
    ROW_FIELDS(desc, lv, zhuan)
};

namespace excel::guild {
inline constexpr Table<int, GuildOfficeRow> office{"guild/office"};
inline constexpr Table<int, GuildLvRow> lv{"guild/lv"};
inline constexpr Table<int, GuildClearBagRow> clearBag{"guild/clearBag"};
} // namespace excel::guild

} // namespace jade
