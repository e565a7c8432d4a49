#pragma once

#include "manager/Event.h"
#include "wire/Records.h"

namespace jade::events {

/// A page of the market, and how many pages there are.
inline constexpr Event<std::vector<MarketListing>, std::int64_t> auctionSetList{"[Auction]setList"};
/// The player's own listings.
inline constexpr Event<std::vector<MarketListing>> sellingUpdateInfo{"[Selling]updateInfo"};
/// The server has put an item up for sale.
inline constexpr Event<> delegateSellSucceed{"[DelegateSell]Succeed"};

} // namespace jade::events
