#pragma once

#include "component/Window.h"
#include "module/DelegateSell/SellableCells.h"

namespace jade {

/// The market's page for putting an item of the bag up for sale.
class DelegateSell : public Window<DelegateSell> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/DelegateSell";

    /// Gives up the cells, which a mere change of tab keeps.
    void clearData() { cells_->clear(); }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void bindKeypad();
    void bindDurations();

    /// Null clears the selection.
    void select(const ItemPtr& stack);
    void startOver();
    void changeCount(int step);
    void setPrice(std::int64_t price);
    void showAmounts();
    void showKeypad(bool isShown);
    void pressKey(int key);
    /// Closes the keypad with this price.
    void settlePrice(std::int64_t price);
    void chooseDuration(int duration, bool isOn);
    void putUp();

    std::unique_ptr<SellableCells> cells_;
    ItemPtr selected_;
    std::int64_t count_ = 1;
    std::int64_t price_ = 0; ///< Of one piece; 0 until it is set.
    std::int64_t confirmedPrice_ = 0;
    int duration_ = 1; ///< A key of MarketSell.
};

} // namespace jade
