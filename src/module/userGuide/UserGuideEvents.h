#pragma once

#include "manager/Event.h"

namespace jade::events {

/// Starts the tutorial's guide of this id.
inline constexpr Event<int> startGuide{"[UserGuideFacade]startGuide"};
/// A list of tasks has been stored.
inline constexpr Event<> checkTaskGuide{"[UserGuideController]checkTaskGuide"};
/// The kills so far in a dungeon.
inline constexpr Event<std::int64_t> checkFubenOver{"[UserGuideFubenExit]checkFubenOver"};

} // namespace jade::events
