#pragma once

#include "harness/HeadlessClient.h"

/// What a player on the practice server clicks to get about the bag, a trade and the market.
namespace jade::roads {

/// Closes the prompts for better equipment, which would put it on after a while.
void declineToWear(HeadlessClient& player);
void openBag(HeadlessClient& player);
void openShop(HeadlessClient& player);
/// Of the bag, or of the warehouse if `window` is that.
void clickItem(HeadlessClient& player, const std::string& window, std::string_view itemId);
void beginTrade(HeadlessClient& inviter, HeadlessClient& guest);
void openMarket(HeadlessClient& player);
/// Goes to the sell page, chooses the item, and types a price of these digits, leaving the keypad open.
void priceForSale(HeadlessClient& player, std::string_view itemId, std::initializer_list<int> digits);

} // namespace jade::roads
