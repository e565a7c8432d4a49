#pragma once

#include "component/PooledSlot.h"
#include "module/DelegateSell/Market.h"

namespace jade {

struct ItemRow;

/// A listing that the player may buy.
class AuctionItem : public Cell<AuctionItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/AuctionItem";

    /// `query` is the one in force, which the row repeats in whatever it sends.
    void onInit(const MarketListing& listing, const ItemRow& item, const MarketQuery& query);
    /// Counts a second off, if any are left.
    void countDown();
    /// The same, but a listing that has expired asks for its page again.
    void tick();
    /// Before it goes back to its pool.
    void clearData() { slot_.release(); }

private:
    void onBuy(const std::string& name, Quality quality) const;

    MarketListing listing_; ///< Its `sec` is counted down.
    MarketQuery query_;
    PooledSlot slot_;
};

inline constexpr PoolType<AuctionItem> TYPE_AUCTION_ITEM{"TYPE_AUCTION_ITEM"};

} // namespace jade
