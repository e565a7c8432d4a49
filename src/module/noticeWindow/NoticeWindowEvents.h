#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jade::events {

/// The key of the notice's row, and a number for its text.
inline constexpr Event<std::string, std::optional<std::int64_t>> openNoticeWindow{
    "[NoticeWindowFacade]openNoticeWindow"};
inline constexpr Event<> closeNoticeWindow{"[NoticeWindowFacade]closeNoticeWindow"};
/// The names of the guilds that the server recommends.
inline constexpr Event<std::vector<std::string>> S_GuildQuery{"[NoticeWindowMsg]S_GuildQuery"};

} // namespace jade::events
