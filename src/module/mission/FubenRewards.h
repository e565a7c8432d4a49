#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "module/mission/FubenTables.h"

namespace jade {

/// The rewards that a dungeon shows, in its order, leaving out an empty place.
inline void fillFubenRewards(CellList<Grid>& slots, Node& parent, const FubenRow& row) {
    slots.clear();
    const std::pair<const std::string&, std::int64_t> rewards[] = {
        {row.itemId1, row.cnt1}, {row.itemId2, row.cnt2}, {row.itemId3, row.cnt3}};
    for (const auto& [id, cnt] : rewards)
        if (!id.empty()) slots.add(parent).onInit({.id = id, .cnt = cnt});
}

} // namespace jade
