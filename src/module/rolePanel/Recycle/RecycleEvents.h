#pragma once

#include "manager/Event.h"

#include <cstdint>

namespace jade::events {

/// The number of rebirths, the cultivation that is held, and how many exchanges for it are left today.
inline constexpr Event<std::int64_t, std::int64_t, std::int64_t> recycleChange{"[Recycle]change"};

} // namespace jade::events
