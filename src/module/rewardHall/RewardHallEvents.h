#pragma once

#include "manager/Event.h"

namespace jade::events {

/// Whether today's sign-in is done, and how many days of the card are signed.
inline constexpr Event<int, int> signingUpdateInfo{"[Signing]updateInfo"};

} // namespace jade::events
