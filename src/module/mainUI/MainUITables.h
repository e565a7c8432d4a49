#pragma once

#include "utils/Table.h"

namespace jade {

struct MainUIshRow {
    std::string name;
    ROW_FIELDS(name)
};

namespace excel {
/// The windows for which the main screen steps aside, by the name of their template.
inline constexpr Table<std::string, MainUIshRow> MainUIsh{"MainUIsh"};
} // namespace excel

} // namespace jade
