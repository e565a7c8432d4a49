#pragma once

#include "wire/Records.h"

#include <optional>

namespace jade {

/// A player in one of the social lists.
struct FriendRecord : FriendEntry {
    std::optional<std::int64_t> times; ///< Of an enemy: how often that player killed the hero.
};

using FriendList = std::vector<FriendRecord>;

} // namespace jade
