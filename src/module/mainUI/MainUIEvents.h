#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

inline constexpr Event<> updateZhuan{"[MainUI]updateZhuan"};
inline constexpr Event<> updateATK{"[MainUI]updateATK"};
inline constexpr Event<std::int64_t> updateExp{"[MainUI]updateExp"};
/// The activity bar filters its buttons again.
inline constexpr Event<> btnActivityUpdate{"[btnActivity]update"};
/// The function menu filters its buttons again.
inline constexpr Event<> btnUpdate{"[MainUIBtns]btnUpdate"};

} // namespace jade::events
