#pragma once

#include <string>
#include <string_view>

namespace jade::wire {

inline constexpr std::string_view consoleUsage =
    "encode server|request NAME JSON, or decode server|request HEX";

/// The answer of the `wire` program to one line: hex, JSON, or a refusal that starts with "error".
std::string answer(std::string_view line);

} // namespace jade::wire
