#pragma once

#include "manager/Event.h"
#include "module/systemOpen/SystemOpenEvents.h"

#include <cstdint>
#include <string>

namespace jade::events {

inline constexpr Event<> updateZhuan{"[MainUI]updateZhuan"};
inline constexpr Event<> updateATK{"[MainUI]updateATK"};
inline constexpr Event<std::int64_t> updateExp{"[MainUI]updateExp"};
/// The activity bar filters its buttons again.
inline constexpr Event<> btnActivityUpdate{"[btnActivity]update"};
/// The function menu filters its buttons again.
inline constexpr Event<> btnUpdate{"[MainUIBtns]btnUpdate"};
/// The server shows (1) or hides (0) the activity button of this name.
inline constexpr Event<std::string, int> serverControlBtn{"[btnActivity]serverControlBtn"};
inline constexpr Event<> changeChargeImage{"[btnActivity]changeChargeImage"};
inline constexpr Event<> newServerShowNew{"[btnActivity]newServerShowNew"};
/// Whether any of the top-up events is new.
inline constexpr Event<bool> wonderfulShowNew{"[btnActivity]wonderfulShowNew"};
inline constexpr Event<> compelOpen{"[btnActivity]compelOpen"};
inline constexpr Event<> btnActivityShowUI{"[btnActivity]showUI"};
/// The activity bar makes way for the head of a boss (1) or of another player (2).
inline constexpr Event<int> btnActivityHideUI{"[btnActivity]hideUI"};
inline constexpr Event<> refreshBtn{"[btnActivity]refreshBtn"};
/// The seconds until the revival ring works again.
inline constexpr Event<std::int64_t> refreshRingCd{"[MainUI]refreshRingCd"};
/// Applies the bare layout if the named channel wants it.
inline constexpr Event<std::string> setShield{"[Mainui]setShield"};
/// The tutorial holds the function menu up, and lets it go.
inline constexpr Event<> notAllowShrink{"[MainUIBtns]notAllowShrink"};
inline constexpr Event<> allowShrink{"[MainUIBtns]allowShrink"};

} // namespace jade::events
