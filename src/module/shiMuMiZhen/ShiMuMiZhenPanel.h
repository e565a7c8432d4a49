#pragma once

#include "common/CreatureTables.h"
#include "module/activityCommonShow/SlidingPanel.h"

namespace jade {

/// The maze's judge: the ranks' rewards, the hero's rank, and the button that registers for one or, once
/// ranked, enters the chamber. It slides like the events' entry panels.
class ShiMuMiZhenPanel : public SlidingPanel<ShiMuMiZhenPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/shiMuMiZhen/shiMuMiZhen";

    /// Shows the ranking, forgets the rank, asks the server for it and slides in.
    void showViewByJob(NpcJob job);
    /// The server's answer: 0 while the hero has not registered.
    void updateMyRankd(std::int64_t rank);

    std::int64_t myRank = 0;

private:
    void onInit() override;
    void onEnterBoss() const;
};

} // namespace jade
