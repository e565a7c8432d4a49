#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

/// The number of rebirths, the cultivation that is held, and how many exchanges for it are left today.
inline constexpr Event<std::int64_t, std::int64_t, std::int64_t> recycleChange{"[Recycle]change"};
/// The stored state changed.
inline constexpr Event<> recycleUpdateInfo{"[Recycle]UpdateInfo"};
/// The exchanges left today changed.
inline constexpr Event<> recycleStrengthUpdate{"[Recycle]StrengthUpdate"};

} // namespace jade::events
