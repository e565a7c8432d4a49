#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <string>

namespace jade::events {

inline constexpr Event<> specialRingUpdateInfo{"[SpecialRing]updateInfo"};
inline constexpr Event<> specialRingAttrUpdateInfo{"[SpecialRingAttr]updateInfo"};
inline constexpr Event<> specialRingListUpdateInfo{"[SpecialRingList]updateInfo"};
inline constexpr Event<std::int64_t> S_RingElite{"[SpecialRing]S_RingElite"};
inline constexpr Event<> openSpecialRingPanel{"[SpecialRing]openSpecialRingPanel"};
inline constexpr Event<std::string> S_RingForge{"[SpecialRing]S_RingForge"};
inline constexpr Event<> specialRingAttrUpFilled{"[SpecialRingAttr]upFilled"};
inline constexpr Event<> specialRingAttrPlayEff{"[SpecialRingAttr]playEff"};

} // namespace jade::events
