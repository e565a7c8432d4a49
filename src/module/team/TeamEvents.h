#pragma once

#include "manager/Event.h"

namespace jade::events {

/// The list of the team's members was replaced.
inline constexpr Event<> TeamInform{"[Team]TeamInform"};

} // namespace jade::events
