#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <vector>

namespace jade::events {

/// The server's charges, the seconds to the next, and one state a war god.
inline constexpr Event<std::int64_t, std::int64_t, std::vector<int>> marsInfo{"[Mars]Info"};
/// The stored state changed.
inline constexpr Event<> marsUpdateInfo{"[Mars]UpdateInfo"};

} // namespace jade::events
