#pragma once

#include "utils/Table.h"

namespace jade {

struct PrivatepushRow {
    std::string path;   ///< From the canvas to the control that the bubble points at.
    std::string path2;  ///< Where it points while that control's group is hidden; empty for none.
    float x = 0, y = 0; ///< From the control to the bubble.
    // For the server.
    std::string desc;
    int level = 0, max_num = 0, orientation = 0;
    std::vector<int> offset;
    ROW_FIELDS(path, path2, x, y, desc, level, max_num, orientation, offset)
};

namespace excel {
/// By the reminder's key, which is also the name of its bubble.
inline constexpr Table<std::string, PrivatepushRow> Privatepush{"Privatepush"};
} // namespace excel

} // namespace jade
