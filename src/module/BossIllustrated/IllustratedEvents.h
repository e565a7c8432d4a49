#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> openIllustratedPanel{"[Illustrated]openIllustratedPanel"};

} // namespace jade::events
