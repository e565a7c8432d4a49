#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// A part: the worn position that carries five soul stones, and when it opens.
struct SoulStoneCapRow {
    std::string dec;
    int body = 0;
    int bodyIndex = 1;
    int lvCap = 0;
    int rebirthCap = 0;
    std::string capDec; ///< Shown while it is locked.

    ROW_FIELDS(dec, body, bodyIndex, lvCap, rebirthCap, capDec)
};

/// All that a stone gives at a level, and what the step to the next takes. See `SoulStoneProxy::getOnlyKey`.
struct SoulStoneAttrRow : AttrRow {
    std::string name;
    std::string consumeid;
    int consumeNum = 0;
    int frontId = 0; ///< The key of the stone and level that must be reached first; 0 for none.

    ROW_FIELDS_WITH_BASE(AttrRow, name, consumeid, consumeNum, frontId)
};

/// A bonus tier: what the levels of all stones together give once they reach `needLv`.
struct SoulStoneAppendAttrRow : AttrRow {
    int needLv = 0;

    ROW_FIELDS_WITH_BASE(AttrRow, needLv)
};

namespace excel {
inline constexpr Table<int, SoulStoneCapRow> SoulStoneCap{"SoulStoneCap"};
inline constexpr Table<int, SoulStoneAttrRow> SoulStoneAttrZS{"SoulStoneAttrZS"};
inline constexpr Table<int, SoulStoneAttrRow> SoulStoneAttrFS{"SoulStoneAttrFS"};
inline constexpr Table<int, SoulStoneAttrRow> SoulStoneAttrDS{"SoulStoneAttrDS"};
inline constexpr Table<int, SoulStoneAppendAttrRow> SoulStoneAppendAttrZS{"SoulStoneAppendAttrZS"};
inline constexpr Table<int, SoulStoneAppendAttrRow> SoulStoneAppendAttrFS{"SoulStoneAppendAttrFS"};
inline constexpr Table<int, SoulStoneAppendAttrRow> SoulStoneAppendAttrDS{"SoulStoneAppendAttrDS"};
} // namespace excel

} // namespace jade
