#pragma once

#include "utils/Table.h"

namespace jade {

struct ActTimeMgrRow {
    std::string keyEnum, name, explain;
    int level = 0;
    int open_day = 0, close_day = 0; ///< The first and the last server day on which it runs.
    int limit_day = 0;
    std::string rule_desc, rankDesc;
    ROW_FIELDS(keyEnum, name, explain, level, open_day, close_day, limit_day, rule_desc, rankDesc)
};

namespace excel::openServer {
/// The activities of a new server, by the number of their tab.
inline constexpr Table<int, ActTimeMgrRow> ActTimeMgr{"openServer/ActTimeMgr"};
} // namespace excel::openServer

} // namespace jade
