#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

inline constexpr Event<> specialRingUpdateInfo{"[SpecialRing]updateInfo"};
inline constexpr Event<> specialRingAttrUpdateInfo{"[SpecialRingAttr]updateInfo"};
inline constexpr Event<> specialRingListUpdateInfo{"[SpecialRingList]updateInfo"};
inline constexpr Event<std::int64_t> S_RingElite{"[SpecialRing]S_RingElite"};
inline constexpr Event<> openSpecialRingPanel{"[SpecialRing]openSpecialRingPanel"};

} // namespace jade::events
