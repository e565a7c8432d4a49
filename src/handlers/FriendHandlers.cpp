// Friends.

#include "Handle.h"

#include "store/FriendManager.h"

namespace jade::Handle {
namespace {

// Turns plain entries into store records. The second member is left empty because these lists have
// no count; friendEnemyListRet is where it gets a value. An empty input gives an empty list, which
// the callers still pass to the store.
FriendList recordsOf(const std::vector<FriendEntry>& entries) {
    FriendList records;
    for (const FriendEntry& entry : entries) records.push_back({entry, std::nullopt});
    return records;
}

} // namespace

void friendDarkListRet(const server::friendDarkListRet& message) {
    FriendManager::setBlacklistList(recordsOf(message.darklistInfo));
}

void friendEnemyListRet(const server::friendEnemyListRet& message) {
    FriendList enemies;
    // Enemies arrive as a type of their own with a times count, so recordsOf does not fit and the
    // fields are copied by name. A field added to FriendEntry must be added here too, or it keeps
    // its default value. The names must stay in the order in which the struct declares them.
    for (const auto& enemy : message.enemyInfo)
        enemies.push_back({{.uid = enemy.uid,
                            .isOnline = enemy.isOnline,
                            .name = enemy.name,
                            .job = enemy.job,
                            .lv = enemy.lv,
                            .sex = enemy.sex,
                            .guildName = enemy.guildName},
                           enemy.times});
    FriendManager::setEnemyList(std::move(enemies));
}

void friendFriendApplyList(const server::friendFriendApplyList& message) {
    FriendManager::setFriendApplyList(recordsOf(message.applyInfo));
}

// The reply carries the list and the automatic friend setting together, and just a flag of 1 turns
// the setting on.
void friendFriendListRet(const server::friendFriendListRet& message) {
    FriendManager::setFriendList(recordsOf(message.friendsInfo));
    FriendManager::setAutoFriendFlag(message.friendFlag == 1);
}

void friendNearbyListRet(const server::friendNearbyListRet& message) {
    FriendManager::setNearbyList(recordsOf(message.nearbyInfo));
}

} // namespace jade::Handle
