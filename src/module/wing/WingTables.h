#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// One level of the wing: what it grants, how its training goes, and how it looks. A level's row holds the
/// goal and the price of training towards the next level.
struct WingRow : AttrRow {
    std::string name;
    std::string modeId, femodeId; ///< Pictures under "UI/roleModel/", for men and for women.
    std::string iconId;
    std::int64_t blessing = 0; ///< What completes the level; 0 on the last one.
    std::string consume_id;    ///< The material of one training; empty on the last level.
    std::int64_t consume_num = 0;
    // How the server rolls a training.
    int bless_rate = 0, rate = 0;
    std::int64_t minbless = 0, maxbless = 0;
    ROW_FIELDS_WITH_BASE(AttrRow, name, modeId, femodeId, iconId, blessing, consume_id, consume_num,
                         bless_rate, rate, minbless, maxbless)

    const std::string& modelFor(int sex) const { return sex == 1 ? modeId : femodeId; }
};

namespace excel {
/// By level, from 1; 0 is no wing.
inline constexpr Table<int, WingRow> Wing{"Wing"};
} // namespace excel

} // namespace jade
