#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

/// The server's stage of samsara, the karma that is held, and the exchanges left today.
inline constexpr Event<std::int64_t, std::int64_t, std::int64_t> rebirthUpdate{"[Rebirth]update"};
inline constexpr Event<> rebirthUpdateInfo{"[Rebirth]UpdateInfo"};
inline constexpr Event<> rebirthKarmaUpdate{"[Rebirth]karmaUpdate"};

} // namespace jade::events
