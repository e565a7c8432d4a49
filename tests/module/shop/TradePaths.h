#pragma once

#include "module/bag/BagFixture.h"

namespace jade::paths {

inline const std::string shop = "uiLayer/ShopPanel(Clone)";
inline const std::string goods = shop + "/goods/Viewport/Content";
inline const std::string buyDialog = "uiLayer/ShopBuyView(Clone)";
inline const std::string popup = "uiLayer/ShortcutBuy(Clone)";
inline const std::string quickBuy = "uiLayer/BackpackPanel3(Clone)";
inline const std::string trade = "uiLayer/DealPanel(Clone)";
inline const std::string tradeNotice = "mainUILayer/MainUI(Clone)/noticeList/jiaoyi";

inline const std::string market = "uiLayer/DelegateSellPanel(Clone)";
inline const std::string auction = market + "/pages/Auction(Clone)";
inline const std::string sellPage = market + "/pages/DelegateSell(Clone)";
inline const std::string ownListings = market + "/pages/DelegateSelling(Clone)";
inline const std::string saleCells = sellPage + "/leftPart/scrollView/Viewport/Grid";
inline const std::string sale = sellPage + "/rightPart";

/// These count from 1.
inline std::string listing(const std::string& page, int row) {
    return fmt::format("{}/scrollView/Viewport/Grid/#{}", page, row);
}
inline std::string filterEntry(std::string_view menu, int entry) {
    return fmt::format("{}/pullMenu/{}/list/#{}/typeToggle", auction, menu, entry);
}

} // namespace jade::paths
