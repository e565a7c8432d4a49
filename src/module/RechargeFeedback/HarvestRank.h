#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/activity/ActivityParts.h"
#include "utils/Countdown.h"
#include "wire/ServerMessages.h"

#include <string>
#include <vector>

namespace jade {

/// A tier of a collection race as the server reports it.
using CollectTier = server::collectActActInfo::ListEntry;

/// A tier of a collection race: its caption, its places left, what it offers and its rewards. The first tier
/// names the leader and counts down the time that the lead must hold.
class HarvestRankItem : public Cell<HarvestRankItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/HarvestRankItem";

    void onInit(const CollectTier& record, const std::string& actId, const std::string& firstName,
                std::int64_t remainSec);
    void stopTime();
    void clearData();

private:
    void Awake() override;
    void showLead(std::int64_t left);
    void onReceive();

    CollectTier Itemdata_;
    std::string cellId_;
    std::int64_t remainSec_ = 0;
    Countdown countdown_;
    RewardStrip gridList_;
};

inline constexpr PoolType<HarvestRankItem> TYPE_HARVESTRANK_ITEM{"TYPE_HARVESTRANK_ITEM"};

/// The list of the five collection races' tiers. One serves them all; moving between races refills its rows.
class HarvestRank : public Window<HarvestRank> {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/HarvestRank";
    static constexpr std::string_view pageName = "HarvestRank";

    void updateData(const std::string& actId, const std::vector<CollectTier>& list,
                    const std::string& firstName, std::int64_t remainSec);
    void recoveryItem();
    std::size_t rows() const { return itemList_.size(); }

private:
    CellList<HarvestRankItem> itemList_{TYPE_HARVESTRANK_ITEM};
};

} // namespace jade
