#pragma once

#include "component/PooledSlot.h"

namespace jade {

struct ItemRow;

/// One of the player's own listings.
class SellingItem : public Cell<SellingItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/SellingItem";

    void onInit(const MarketListing& listing, const ItemRow& item);
    /// Counts a second off, if any are left, and shows the rest.
    void countDown();
    /// Before it goes back to its pool.
    void clearData() { slot_.release(); }

private:
    void onGetBack(const std::string& mid, const std::string& name) const;

    std::int64_t secondsLeft_ = 0;
    PooledSlot slot_;
};

inline constexpr PoolType<SellingItem> TYPE_SELLING_ITEM{"TYPE_SELLING_ITEM"};

} // namespace jade
