/*
 * Declares the fund's list cell and the view that owns the cells. The view passes the server's
 * purchase value and one flag to each cell, and reads back its state and id to order the list.
 */
#pragma once

#include "component/CellList.h"
#include "module/activity/ActivityView.h"
#include "module/activity/ProfitItem.h"
#include "module/activity/ServerActivityTables.h"

namespace jade {

/// A payout row of the growth fund.
class CzlcItem : public Cell<CzlcItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/CzlcItem";

    // The order here is the order on screen, because updateView sorts by the enum's value:
    // claimable rows lead and taken ones come last.
    enum State { NotBought, Claimable, Unreached, Taken };

    void onInit(int id, const RowPtr<CjlcRow>& row);
    void updateState(int hasBuy, int flag);
    void clearData() { profits_.clear(); }
    int id() const { return id_; }
    State state() const { return state_; }

private:
    void onReceive();

    RowPtr<CjlcRow> czlcData_;
    int id_ = 0;
    State state_ = NotBought;
    CellList<ProfitItem> profits_{TYPE_CJLC_PROFIT};
};

inline constexpr PoolType<CzlcItem> TYPE_CJLC_ITEM{"TYPE_CJLC_ITEM"};

/// The growth fund: bought once, and then paid out row by row as the character grows.
class CzlcView : public ActivityViewOf<CzlcView>,
                 public viewOps::RequestsData,
                 public viewOps::TakesFundState,
                 public viewOps::RecoversGrids {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/CzlcView";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void updateView(int hasBuy, const std::vector<int>& hasGet, std::int64_t canBuyCnt) override;
    void recoveryGrid() override;

private:
    void onBuy();

    CellList<CzlcItem> cjlcItemList_{TYPE_CJLC_ITEM};
    // Stays 0 until updateView stores the server's value; onBuy sends a purchase only while it is
    // 0.
    int hasBuy_ = 0;
};

} // namespace jade
