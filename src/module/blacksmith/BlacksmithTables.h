#pragma once

#include "utils/Table.h"

namespace jade {

/// One of the blacksmith's trials: the dungeon of a slot of equipment, from a rebirth on.
struct EquipFubenRow {
    int etype = 0; ///< The slot, from 1 for the weapon to 8 for the shoes.
    int fuben = 0; ///< Its row of the dungeons.
    std::string name;
    std::int64_t score = 0; ///< The points that an entry costs.
    int zhuan = 0;          ///< The least rebirth.
    ROW_FIELDS(etype, fuben, name, score, zhuan)
};

namespace excel {
inline constexpr Table<int, EquipFubenRow> EquipFuben{"EquipFuben"};
}

} // namespace jade
