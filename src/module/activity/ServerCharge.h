#pragma once

#include "component/CellList.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

/// A tier of the cumulative top-up.
class ChargeItem : public Cell<ChargeItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/ChargeItem";

    void onInit();
    void updateInfo(int tier, const ServerChargeRow& row, const ServerChargeState& info);
    void clearData() { gridList_.clear(); }

private:
    int index_ = 0;
    RewardStrip gridList_;
};

/// Rewards for the gold topped up during the activity, one for each tier reached.
class ServerCharge : public ActivityViewOf<ServerCharge>,
                     public viewOps::RequestsData,
                     public viewOps::ClearsData {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/ServerCharge";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;

private:
    void refreshUI();

    KeptCells<ChargeItem> itemList_;
    std::size_t cellCount_ = 0;
    ServerChargeState info_;
    ViewCountdown countDown_{"剩余时间：{}"};
};

} // namespace jade
