#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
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

    void onTab(RelationType tab);
    void turnPage(int step);
    void drawPage();
    void onAutoFlag();
    void onAdd();

    TabBar<RelationType> tabs_{{this, &FriendPanel::onTab}, {"tabText"}};
    RelationType selectIndex_ = FTYPE_FRIEND;
    int pageIndex_ = 1;
    std::optional<FriendList> nowList_; ///< None while it is being asked for; the rows then stay as they are.
    KeptCells<FriendItem> itemList_;
};

} // namespace jade
