#pragma once

#include "utils/Table.h"

namespace jade {

/// What applying for the siege costs. The server charges it; the client only counts the tokens.
struct SbkCostRow {
    std::string itemId;
    std::int64_t cnt = 0;
    ROW_FIELDS(itemId, cnt)
};

/// For the server: what the siege gives to each kind of winner.
struct SbkPrizeRow {
    struct Award {
        std::string id;
        std::int64_t cnt = 0;
        int bind = 0;
        ROW_FIELDS(id, cnt, bind)
    };
    std::string name; ///< A picture's key.
    int whether = 0;
    std::vector<Award> award;
    ROW_FIELDS(name, whether, award)
};

namespace excel {
inline constexpr Table<int, SbkCostRow> sbkCost{"sbk/cost"};
inline constexpr Table<int, SbkPrizeRow> sbkPrize{"sbk/prize"};
inline constexpr Table<int, SbkPrizeRow> ShobakAward{"ShobakAward"};
} // namespace excel

} // namespace jade
