#pragma once

#include "component/CellList.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

/// The state of the top-up or the spending ranking, as one reply gives it.
struct TopRankInfo {
    static constexpr std::string_view chargeTop = "chargeTop";
    static constexpr std::string_view consumeTop = "consumeTop";

    std::string kind;     ///< The ranking that the reply is about.
    std::int64_t num = 0; ///< The gold that the player topped up, or spent, during the activity.
    std::int64_t remainSec = 0;
    std::vector<RankEntry> list;
    int taken = 0;
    std::int64_t selfRank = 0; ///< 0 when not ranked.
    int calculated = 0;        ///< 1 once the server has settled the ranking.
};

namespace events {
inline constexpr Event<TopRankInfo> activityRankRefreshData{"[ActivityRank]refreshData"};
inline constexpr Event<TopRankInfo> activityRankRefreshUI{"[ActivityRank]refreshUI"};
} // namespace events

/// The top-up or the spending ranking: the first places and their rewards, the player's own place, and the
/// reward of that place once the ranking is settled. Each of the two tabs has a view of its own.
class ActivityRank : public ActivityViewOf<ActivityRank>, public viewOps::RequestsData {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/ActivityRank";

    void onInit(int id) override;
    void requestServerData(int id) override;

    const std::string& kind() const { return currInfo_; }
    /// The last record of the view's own ranking.
    const TopRankInfo* record() const;

private:
    void refreshUI(const TopRankInfo& record);
    void redraw();
    void drawRows(const TopRankInfo& record);
    void drawOwnBox(const TopRankInfo& record);
    void showTime();
    void countDown();
    void onClaim(int place);

    std::string currInfo_;
    std::map<std::string, TopRankInfo> infoDict_;
    RowList rows_;
    std::vector<RewardStrip> rowRewards_;
};

} // namespace jade
