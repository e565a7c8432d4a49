#pragma once

#include "store/StrengthenManager.h"
#include "utils/Table.h"

#include <cstdint>
#include <string>

namespace jade {

/// One piece of an upgrade chain of the furnace or of the medal. The piece's equipment row completes it.
struct FurnaceRow {
    int bodyId = 0;     ///< The body slot that wears the chain.
    int jobId = 0;      ///< 0 for every class.
    int sequence = 0;   ///< The step, from 1.
    int type = 0;       ///< The tier, from 1; the pieces of a tier differ by stars.
    std::string name;   ///< The tier's name.
    std::string nextId; ///< The next piece; "" or the piece itself at the chain's end.
    std::string consume_id;
    std::int64_t consume_num = 0; ///< The cost of the step into this piece.
    int deterLevel = 0;
    int notice = 0;
    ROW_FIELDS(bodyId, jobId, sequence, type, name, nextId, consume_id, consume_num, deterLevel, notice)
};

/// What a chain piece has cost in all. Nothing in the client reads it; it ships with the other tables.
struct FurnacePayRow {
    std::int64_t cnt = 0;
    std::string itemId;
    ROW_FIELDS(cnt, itemId)
};

/// A place where the jade's merits are earned, and the way there.
struct MeritsLinkRow {
    std::string name;
    int openType = 0;
    OpenData openData;
    ROW_FIELDS(name, openType, openData)
};

namespace excel {
inline constexpr Table<std::string, FurnaceRow> Furnace{"Furnace"};
inline constexpr Table<std::string, FurnacePayRow> FurnacePay{"FurnacePay"};
inline constexpr Table<int, MeritsLinkRow> MeritsLink{"MeritsLink"};
} // namespace excel

} // namespace jade
