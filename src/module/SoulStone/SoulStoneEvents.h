#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> openSoulStone{"[SoulStoneFacade]openSoulStone"};

} // namespace jade::events
