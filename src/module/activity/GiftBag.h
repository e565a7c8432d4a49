#pragma once

#include "module/activity/ActivityModel.h"
#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

/// The discounted gift bags, each bought once with gold.
class GiftBag : public ActivityViewOf<GiftBag>, public viewOps::RequestsData, public viewOps::ClearsData {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/GiftBag";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;

    /// The bag shown, 0 for none.
    int selected() const { return index_; }

private:
    void updateInfo();
    void select(int bag);
    void draw(int bag);
    void onBuy();

    std::map<int, Ref<Node>> selectList_;
    Ref<Node> marker_; ///< Moves onto the bag shown.
    RewardStrip gridList_;
    std::vector<TierEntry> stateList_;
    int index_ = 0;
};

} // namespace jade
