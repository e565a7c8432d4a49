#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player whom the hero has targeted.
struct OtherHead {
    std::int64_t id = 0; ///< Of the object on the map.
    std::string uid;     ///< Of the role.
    std::string name;
    int lv = 0, sex = 0, job = 0;
    std::int64_t maxHp = 0;
    bool isMenu = true;
};

/// The player's friends and enemies.
class FriendManager {
public:
    static void openFriendApplyPanel() { notBuiltYet("FriendManager.openFriendApplyPanel"); }
    static void cleanUp() { notBuiltYet("FriendManager.cleanUp"); }
    static bool isMyFriend(std::string_view) {
        notBuiltYet("FriendManager.isMyFriend");
        return false;
    }
    static void showOtherHead(const OtherHead&) { notBuiltYet("FriendManager.showOtherHead"); }
    static void hideOtherHead() { notBuiltYet("FriendManager.hideOtherHead"); }
};

} // namespace jade
