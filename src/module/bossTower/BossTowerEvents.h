#pragma once

#include "manager/Event.h"
#include "wire/Forward.h"

namespace jade::events {

/// The state of the boss tower. No window of this client shows it.
inline constexpr Event<server::towerInfo> S_BossTowerQuery{"[BossTowerMsg]S_BossTowerQuery"};

} // namespace jade::events
