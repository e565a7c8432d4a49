#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace jade::events {

/// The key of the notice's row, and a number for its text.
inline constexpr Event<std::string, std::optional<std::int64_t>> openNoticeWindow{
    "[NoticeWindowFacade]openNoticeWindow"};

} // namespace jade::events
