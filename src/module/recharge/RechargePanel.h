#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "utils/Table.h"

namespace jade {

class RechargerItem;
struct ChargeRow;

/// The top-up window: the products of the channel's table, each paid for through the channel's SDK or, with
/// that off, by asking the game server directly. The client learns of a payment only from the gold and VIP
/// pushes that follow it, so the window never waits for one.
class RechargePanel : public Window<RechargePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/recharge/rechargePanel";
    /// It stays open when a scene entry closes the windows.
    static constexpr auto shownOn = UILayer::topLayer;

    static void open() { instance().show(); }
    static void hideIfBuilt() {
        if (RechargePanel* window = ifBuilt()) window->hide();
    }
    /// True from each showing to the next hiding.
    static bool visible() {
        const RechargePanel* window = ifBuilt();
        return window && window->visible_;
    }
    /// Writes the player's gold, while the window is shown.
    static void updateGoldValue();

    /// The window stays open, and nothing changes until the server tells of the payment.
    void onRecharge(const std::string& id, const ChargeRow& row) const;
    /// Pays for the listed product of this price without showing the window; nothing for a price that the
    /// channel does not sell.
    static void onRechargeByPrice(double price);

    struct Product {
        std::string id;
        RowPtr<ChargeRow> row;
    };
    const std::vector<Product>& rechargeDataList() const { return rechargeDataList_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    std::vector<Product> rechargeDataList_;
    KeptCells<RechargerItem> cells_;
    bool visible_ = false;
};

} // namespace jade
