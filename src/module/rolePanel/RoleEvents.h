#pragma once

#include "manager/Event.h"

namespace jade::events {

/// The character window's close button was pressed; hiding it otherwise raises nothing.
inline constexpr Event<> reolePanelClose{"[ReolePanel]reolePanelClose"};

} // namespace jade::events
