#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player's friends and enemies.
class FriendManager {
public:
    static void cleanUp() { notBuiltYet("FriendManager.cleanUp"); }
    static bool isMyFriend(std::string_view) {
        notBuiltYet("FriendManager.isMyFriend");
        return false;
    }
};

} // namespace jade
