#pragma once

#include "component/Window.h"
#include "module/friend/FriendRecord.h"
#include "module/friend/PlayerMenu.h"

namespace jade {

class FriendItem;

/// Friends, nearby players, enemies and the blacklist, a page at a time.
class FriendPanel : public Window<FriendPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/FriendPanel";

    /// A list for another tab than the one shown is ignored.
    void updateListByType(FriendList list, RelationType ftype);
    void updateAutoFlag(bool flag);
    /// Opens the player menu, with the actions of the tab that is shown.
    void showFriendInfo(const MenuUserData& record);
    void clearRows();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void onTab(RelationType tab, bool isOn);
    void turnPage(int step);
    void drawPage();
    FriendItem& row(std::size_t index);
    void onAutoFlag();
    void onAdd();

    RelationType selectIndex_ = FTYPE_FRIEND;
    int pageIndex_ = 1;
    std::optional<FriendList> nowList_; ///< None while it is being asked for; the rows then stay as they are.
    std::vector<Ref<FriendItem>> itemList_;
};

} // namespace jade
