#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> openSoulStone{"[SoulStoneFacade]openSoulStone"};
/// A reply changed a stone's level: true when it was a first activation.
inline constexpr Event<bool> soulStonePlayEffect{"[SoulStoneUp]playEffect"};

} // namespace jade::events
