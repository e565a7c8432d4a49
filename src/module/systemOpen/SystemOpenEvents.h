#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <string>

namespace jade::events {

/// Plays the celebration of this feature, and opens nothing.
inline constexpr Event<std::string> gmOpenSystem{"[OpenSystemController]gmOpenSystem"};
/// The account's gating switch has been changed.
inline constexpr Event<> openAllSystem{"[common]openAllSystem"};

} // namespace jade::events
