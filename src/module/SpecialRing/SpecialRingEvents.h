/*
 * Declares the events through which the ring model, its views and the facade reach each other
 * without direct calls. As `inline constexpr` objects they can be included in many sources and
 * still be one object each.
 */
#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <string>

namespace jade::events {

// The bracketed prefix keeps the three `updateInfo` events apart, which would otherwise share a
// name.
inline constexpr Event<> specialRingUpdateInfo{"[SpecialRing]updateInfo"};
inline constexpr Event<> specialRingAttrUpdateInfo{"[SpecialRingAttr]updateInfo"};
inline constexpr Event<> specialRingListUpdateInfo{"[SpecialRingList]updateInfo"};
// The template argument is what the event carries, so a listener has to accept the same type.
inline constexpr Event<std::int64_t> S_RingElite{"[SpecialRing]S_RingElite"};
inline constexpr Event<std::string> S_RingForge{"[SpecialRing]S_RingForge"};
inline constexpr Event<> specialRingAttrUpFilled{"[SpecialRingAttr]upFilled"};
inline constexpr Event<> specialRingAttrPlayEff{"[SpecialRingAttr]playEff"};

// The ring window and its two sub-views, which the facade opens and closes.
inline constexpr Event<> openSpecialRingPanel{"[SpecialRing]openSpecialRingPanel"};
inline constexpr Event<> closeSpecialRingPanel{"[SpecialRing]closeSpecialRingPanel"};
inline constexpr Event<> openSpecialRingAttr{"[SpecialRing]openSpecialRingAttr"};
inline constexpr Event<> closeSpecialRingAttr{"[SpecialRing]closeSpecialRingAttr"};
inline constexpr Event<> openSpecialRingList{"[SpecialRing]openSpecialRingList"};
inline constexpr Event<> closeSpecialRingList{"[SpecialRing]closeSpecialRingList"};

} // namespace jade::events
