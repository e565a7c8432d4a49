#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

class UISprite;

/// What sets one race apart from the others.
struct RaceKind {
    int tab = 0; ///< Also the kind of its rank page.
    std::string_view type;
    std::string_view rankKey; ///< Of the rank table.
    std::string_view targetTab, rankTab;
    std::string_view targetColumn; ///< The name of the header's first column.
    std::string_view topImage;
    std::string_view ownValue; ///< The format of the player's own value on the rank page.
};

/// The race of a tab from 3 to 6; null for another.
const RaceKind* raceOfTab(int tab);

/// A target row: a tier as the server reports it, and what its button says.
struct RaceRow {
    std::string label;
    TierEntry entry;
};

/// One tier of a race's target page.
class AthleticsItem : public Cell<AthleticsItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/AthleticsItem";

    void updateInfo(const RaceRow& row, const RaceKind& race);
    void clearData() { gridList_.clear(); }
    int index() const { return index_; }

private:
    void onBtnGet();

    int index_ = 0;
    const RaceKind* race_ = nullptr;
    RewardStrip gridList_;
};

inline constexpr PoolType<AthleticsItem> TYPE_ATHLETICS_ITEM{"TYPE_ATHLETICS_ITEM"};

/// A place of a race's rank page.
class GoodGiftItem : public Cell<GoodGiftItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/goodGiftItem";

    void onInit(const ServerActRankEntry& entry, const RaceKind& race,
                const std::optional<RewardList>& rewards);
    void recoveryGrid() { gridList_.clear(); }
    void clearData() { recoveryGrid(); }

private:
    RewardStrip gridList_;
};

inline constexpr PoolType<GoodGiftItem> TYPE_ACTIVITY_RANK_ITEM{"TYPE_ACTIVITY_RANK_ITEM"};

/// A race's rank page: the first places, who holds them and what they earn.
class GoodGift : public Cell<GoodGift> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/goodGift";

    void setTypeById(int kind);
    void setData(std::vector<ServerActRankEntry> list);
    void recoveryItem() { rewardItemList_.clear(); }

private:
    std::string ownValue() const;

    const RaceKind* race_ = nullptr;
    std::vector<std::string> rewardGiftKeyList_;
    CellList<GoodGiftItem> rewardItemList_{TYPE_ACTIVITY_RANK_ITEM};
};

/// What the four races share: a target page of tiers with claim buttons, and a rank page.
class ActivityAthleticsBase : public ActivityViewOf<ActivityAthleticsBase>,
                              public viewOps::RequestsData,
                              public viewOps::ClearsData,
                              public viewOps::RecoversItems,
                              public viewOps::TakesRankList {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/Athletics";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;
    void recoveryItem() override;
    void updateRankList(const std::vector<ServerActRankEntry>& list) override;

    const RaceKind& race() const { return *race_; }

private:
    void changeInfo(int id);
    void selectViewById(int page);
    void updateInfo();
    void countDownStart();
    void showHileEff(bool show);

    /// Whether the player has what the tier asks for.
    bool isReached(const TierEntry& entry) const;
    const Event<>& updateEvent() const;
    const Event<>& countDownEvent() const;
    std::int64_t storedSeconds() const;
    const std::vector<TierEntry>& storedTiers() const;
    void sendInfo() const;

    const RaceKind* race_ = nullptr;
    ViewCountdown countDown_;
    TabBar<int> tabs_{{this, &ActivityAthleticsBase::selectViewById}};
    CellList<AthleticsItem> gridList_{TYPE_ATHLETICS_ITEM};
    std::vector<RaceRow> itemList_;
    Ref<GoodGift> goodGiftView_;
    Ref<UISprite> eff_;
};

/// The four races. They differ only in what the tab's number selects.
class AthleticsLv final : public ActivityAthleticsBase {
public:
    static AthleticsLv& create() { return build<AthleticsLv>(); }
};
class AthleticsGodWing final : public ActivityAthleticsBase {
public:
    static AthleticsGodWing& create() { return build<AthleticsGodWing>(); }
};
class AthleticsGem final : public ActivityAthleticsBase {
public:
    static AthleticsGem& create() { return build<AthleticsGem>(); }
};
class AthleticsSoulBead final : public ActivityAthleticsBase {
public:
    static AthleticsSoulBead& create() { return build<AthleticsSoulBead>(); }
};

} // namespace jade
