#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jade {

/// The account and the server of the last login, which the file info.txt keeps between runs.
struct LastLogin {
    /// Nothing when the file is missing or garbled.
    static std::optional<LastLogin> read();
    static std::optional<LastLogin> parse(std::string_view text);
    static void write(std::string_view user, int serverId);

    bool operator==(const LastLogin&) const = default;

    std::string user;
    std::optional<std::int64_t> serverId;
};

} // namespace jade
