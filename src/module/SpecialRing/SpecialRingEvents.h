#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> specialRingUpdateInfo{"[SpecialRing]updateInfo"};
inline constexpr Event<> specialRingAttrUpdateInfo{"[SpecialRingAttr]updateInfo"};
inline constexpr Event<> specialRingListUpdateInfo{"[SpecialRingList]updateInfo"};

} // namespace jade::events
