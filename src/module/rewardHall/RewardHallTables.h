#pragma once

#include "utils/Table.h"

namespace jade {

/// A tab of the reward hall.
struct JldtRow {
    std::string name;
    ROW_FIELDS(name)
};

namespace excel {
inline constexpr Table<int, JldtRow> Jldt{"Jldt"};
}

} // namespace jade
