/*
 * Keeps the friend list, the blacklist and the applicants in the singleton, and hands lists on to
 * the friends window while it is shown. Reading a list that is not held sends a request and gives
 * nothing, so its rows reach the window later, through the matching setter and `passToWindow`.
 * Nearby players and enemies are not stored, so each read of them asks again.
 */
#include "store/FriendManager.h"

#include "engine/core/Census.h"
#include "module/friend/FriendApplyPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/mainUI/MainUI.h"
#include "scene/MapManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// Everyone fights everyone there, and nobody may be looked up.
constexpr std::string_view freeForAllMap = "cbtx";

void passToWindow(FriendList list, RelationType type) {
    if (FriendPanel* window = FriendPanel::ifShown()) window->updateListByType(std::move(list), type);
}

} // namespace

FriendManager::FriendManager() {
    Census::track(this, "FriendManager.applyList", applyList_);
}

// A list that arrived empty still counts as held, because the test is on the optional and not on
// its size.
std::optional<FriendList> FriendManager::getItemListByType(RelationType typeId) {
    const FriendManager& self = instance();
    switch (typeId) {
    case FTYPE_FRIEND:
        if (!self.friendList_) Msg::friendReqFriendList();
        return self.friendList_;
    case FTYPE_BLACKLIST:
        if (!self.blacklistList_) Msg::friendDarkListReq();
        return self.blacklistList_;
    case FTYPE_NEARBY: Msg::friendNearbyListReq(); break;
    case FTYPE_ENEMY: Msg::friendEnemyListReq(); break;
    default: break;
    }
    return std::nullopt;
}

bool FriendManager::isMyFriend(std::string_view uid) {
    const auto& friends = instance().friendList_;
    return friends && std::ranges::count(*friends, uid, &FriendRecord::uid) > 0;
}

void FriendManager::forgetLists() {
    // Reset, not cleared: an empty list would count as held and `getItemListByType` would not ask
    // for it again.
    instance().friendList_.reset();
    instance().blacklistList_.reset();
}

void FriendManager::setFriendList(FriendList list) {
    // Copied here and moved only in the next step; the other way round, a moved-from list would be
    // stored.
    instance().friendList_ = list;
    passToWindow(std::move(list), FTYPE_FRIEND);
}

void FriendManager::setBlacklistList(FriendList list) {
    instance().blacklistList_ = list;
    passToWindow(std::move(list), FTYPE_BLACKLIST);
}

void FriendManager::setNearbyList(FriendList list) {
    passToWindow(std::move(list), FTYPE_NEARBY);
}

void FriendManager::setEnemyList(FriendList list) {
    passToWindow(std::move(list), FTYPE_ENEMY);
}

void FriendManager::setFriendApplyList(FriendList list) {
    // From here on only the stored list may be read, as `list` has been moved from.
    const FriendList& applicants = instance().applyList_ = std::move(list);
    MainUI::instance().friendHandle(static_cast<int>(applicants.size()));
    if (FriendApplyPanel* window = FriendApplyPanel::ifShown()) window->updateView(applicants);
}

void FriendManager::openFriendApplyPanel() {
    FriendApplyPanel& window = FriendApplyPanel::instance();
    window.show();
    window.updateView(instance().applyList_);
}

void FriendManager::setAutoFriendFlag(bool flag) {
    instance().autoFlag_ = flag;
    if (FriendPanel* window = FriendPanel::ifShown()) window->updateAutoFlag(flag);
}

void FriendManager::showOtherHead(OtherHead record) {
    const auto map = MapManager::getMapConfig(MapManager::instance().getMapId());
    // A map without a configuration allows the menu. Whatever the caller put in `isMenu` is
    // overwritten.
    record.isMenu = !map || map->mapFile != freeForAllMap;
    MainUI::instance().showOtherHead(record);
}

void FriendManager::hideOtherHead() {
    MainUI::instance().hideOtherHead();
}

void FriendManager::cleanUp() {
    forgetLists();
    instance().applyList_.clear();
    instance().autoFlag_ = false;
    // Reaches a window that is built but hidden, which could still hold the old role's rows.
    if (FriendPanel* window = FriendPanel::ifBuilt()) window->clearRows();
}

} // namespace jade
