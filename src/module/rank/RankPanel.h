#pragma once

#include "component/TabBar.h"
#include "component/Window.h"
#include "module/friend/PlayerMenu.h"
#include "module/rank/RankItem.h"

namespace jade {

class FriendMenuBut;
class LoopLayoutGroup;

/// The leaderboards. A board is asked for each time that it is chosen, and drawn only from the reply.
class RankPanel : public Window<RankPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/rank/RankPanel";

    /// The reply for a board that has been left meanwhile is dropped. A `selfRank` of 0 is no place.
    void updateView(std::vector<server::RankRecord> list, std::int64_t selfRank, RankType rankType);
    /// Offers to view the player's equipment, beside the row.
    void onItemClick(const MenuUserData& record, const Node& row);
    /// Takes that offer away.
    void onScrollRectChanged();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void tabClick(RankType board);
    void onSelectTabByIndex(RankType board);
    void updateCb(RankItem& item, int place) const;

    TabBar<RankType> tabs_{{this, &RankPanel::tabClick}};
    std::optional<RankType> selectIndex_; ///< None while the window is closed.
    std::vector<server::RankRecord> data_;
    Ref<LoopLayoutGroup> list_;
    Ref<Node> menuBody_;
    Ref<FriendMenuBut> menuButton_;
};

} // namespace jade
