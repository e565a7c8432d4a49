#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

/// The server's inner-power level and the experience towards the next.
inline constexpr Event<std::int64_t, std::int64_t> insideChange{"[Inside]change"};
/// The stored state changed.
inline constexpr Event<> insideUpdateInfo{"[Inside]UpdateInfo"};

} // namespace jade::events
