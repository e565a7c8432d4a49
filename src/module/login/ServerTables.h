#pragma once

#include "utils/Table.h"

namespace jade {

struct ServerRow {
    enum class State { Hot = 1, Normal, Maintenance };
    enum class Mark { None, New, Recommended };

    std::string name;
    std::string ip; ///< A host name or an address. The port is the same for all.
    std::string pf; ///< The channel that it belongs to.
    State state = State::Normal;
    Mark isNew = Mark::None;
    /// The client carries these two, and has no use for them: "Android" or "IOS"; year, month, day, hour,
    /// minute.
    std::string channel;
    std::vector<int> openServerTime;
    ROW_FIELDS(name, ip, pf, state, isNew, channel, openServerTime)

    int id = 0; ///< The row's key, once it is listed.
};

namespace excel {
inline constexpr Table<int, ServerRow> Server{"Server"};
}

} // namespace jade
