#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <string>

namespace jade {

struct Broadcast;

namespace events {

/// A ready text for the scrolling notice, with colour markup.
inline constexpr Event<std::string> S_SetMsg{"[NoticeSystemController]S_SetMsg"};
/// A broadcast for the scrolling notice, and the id that the chat gave it.
inline constexpr Event<Broadcast, std::int64_t> S_SetNotice{"[NoticeSystemController]S_SetNotice"};
/// A text has joined the queue.
inline constexpr Event<> showNotice{"[NoticeSystem]showNotice"};

} // namespace events
} // namespace jade
