#pragma once

#include "manager/Event.h"

namespace jade::events {

/// Closes every item-tips window that is shown.
inline constexpr Event<> closeTips{"[ItemTipsPanel]closeTips"};

} // namespace jade::events
