// Friends.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void friendDarkListRet(const server::friendDarkListRet&) {
    notBuiltYet("Handle.friendDarkListRet");
}

void friendEnemyListRet(const server::friendEnemyListRet&) {
    notBuiltYet("Handle.friendEnemyListRet");
}

void friendFriendApplyList(const server::friendFriendApplyList&) {
    notBuiltYet("Handle.friendFriendApplyList");
}

void friendFriendListRet(const server::friendFriendListRet&) {
    notBuiltYet("Handle.friendFriendListRet");
}

void friendNearbyListRet(const server::friendNearbyListRet&) {
    notBuiltYet("Handle.friendNearbyListRet");
}

} // namespace jade::Handle
