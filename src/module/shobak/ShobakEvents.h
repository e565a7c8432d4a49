#pragma once

#include "manager/Event.h"

namespace jade::events {

/// The siege's application view counts its tokens again.
inline constexpr Event<> shobakApplyView{"[Shobak]applyView"};

} // namespace jade::events
