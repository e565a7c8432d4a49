#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/friend/FriendRecord.h"

namespace jade {

/// A player who asks to be the hero's friend.
class FriendApplyItem : public Cell<FriendApplyItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/FriendApplyItem";

    void onInit(const FriendRecord& record);
};

inline constexpr PoolType<FriendApplyItem> TYPE_FRIEND_APPLY{"TYPE_FRIEND_APPLY"};

/// The pending applications. An answer removes no row: the server's next list does.
class FriendApplyPanel : public Window<FriendApplyPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/FriendApplyPanel";

    void updateView(const FriendList& list);

private:
    void onInit() override;

    CellList<FriendApplyItem> itemList_{TYPE_FRIEND_APPLY};
};

} // namespace jade
