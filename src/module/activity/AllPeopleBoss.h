#pragma once

#include "component/CellList.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

/// A boss of a group, with its mark once killed.
class bossItem : public Cell<bossItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/bossItem";

    void onInit(const std::string& monsterId);
    void setKilled(bool killed);
    const std::string& id() const { return id_; }

private:
    std::string id_;
    std::string name_;
};

inline constexpr PoolType<bossItem> TYPE_ACTIVITY_BOSS{"TYPE_ACTIVITY_BOSS"};

/// The all-people boss hunt: four groups of bosses, one shown at a time, and the group's reward once all four
/// are killed.
class AllPeopleBoss : public ActivityViewOf<AllPeopleBoss>,
                      public viewOps::RequestsData,
                      public viewOps::ClearsData {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/AllPeopleBoss";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;

    int page() const { return page_; }

private:
    void selectBossKill();
    void BossKillInfo(const BossKillState& record, int group);
    void updateBossListInfo(const BossGroupRow& group);
    void countDownStart();
    void onGoto();
    void onBtnLeft();
    void onBtnRight();
    void updateBtnState();

    int page_ = 0;
    BossKillState data_;
    int btnState_ = 1; ///< 0 claims the reward, 1 leads to the bosses.
    CellList<bossItem> gridList_{TYPE_ACTIVITY_BOSS};
    RewardStrip rewardList_;
    ViewCountdown countDown_;
};

} // namespace jade
