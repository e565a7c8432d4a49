#pragma once

#include "manager/Event.h"

namespace jade::events {

/// Starts the tutorial's guide of this id.
inline constexpr Event<int> startGuide{"[UserGuideFacade]startGuide"};

} // namespace jade::events
