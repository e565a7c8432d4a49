#pragma once

#include "utils/Table.h"

namespace jade {

/// A piece of the furnace's chains: how far along its chain it stands, and its tier.
struct FurnaceRow {
    int sequence = 0; ///< The step, from 1.
    int type = 0;
    ROW_FIELDS(sequence, type)
};

namespace excel {
inline constexpr Table<std::string, FurnaceRow> Furnace{"Furnace"};
}

} // namespace jade
