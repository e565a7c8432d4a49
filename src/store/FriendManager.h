#pragma once

#include "engine/core/Context.h"
#include "module/friend/FriendRecord.h"
#include "module/friend/PlayerMenu.h"

#include <array>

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

/// The player's friends, blacklist and applicants, and what can be done to another player. The lists of
/// nearby players and of enemies only pass through, to the friends window.
class FriendManager : public Singleton<FriendManager> {
public:
    FriendManager();

    static const std::array<MenuEntry, 19> MENU_LIST;

    /// One of the friends window's lists. When it is not at hand, this asks the server and gives nothing.
    static std::optional<FriendList> getItemListByType(RelationType typeId);
    /// False while the friend list is not at hand.
    static bool isMyFriend(std::string_view uid);
    /// Has the friend list and the blacklist asked for again when they are next needed.
    static void forgetLists();

    static void setFriendList(FriendList list);
    static void setBlacklistList(FriendList list);
    static void setNearbyList(FriendList list);
    static void setEnemyList(FriendList list);
    static void setFriendApplyList(FriendList list);
    static void openFriendApplyPanel();

    /// Whether the server accepts applications without asking.
    static bool autoFlag() { return instance().autoFlag_; }
    static void setAutoFriendFlag(bool flag);

    static void showOtherHead(OtherHead record);
    static void hideOtherHead();

    /// No action checks anything or waits for an answer: the server decides, and sends the lists anew.
    static void menuClickById(MenuAction id, const MenuUserData& userData);

    static void cleanUp();

private:
    std::optional<FriendList> friendList_, blacklistList_;
    FriendList applyList_;
    bool autoFlag_ = false;
};

} // namespace jade
