/*
 * Reads a gift bag's numbered slots into a list, ending at the first slot without an item id or
 * after slot 100.
 */
#include "common/RewardTables.h"

#include <fmt/format.h>

namespace jade {

void RewardRow::readFields(RowReader& reader) {
    constexpr int mostSlots = 100;
    for (int slot = 1; slot <= mostSlots; ++slot) {
        // Made afresh for each slot, so that an earlier slot's values do not carry over.
        RewardItem entry{.bind = true};
        reader.field(fmt::format("itemId{}", slot), entry.itemId);
        reader.field(fmt::format("itemCnt{}", slot), entry.cnt);
        reader.field(fmt::format("itemBind{}", slot), entry.bind);
        if (entry.itemId.empty()) break;
        list.push_back(std::move(entry));
    }
}

} // namespace jade
