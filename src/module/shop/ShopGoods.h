#pragma once

#include "store/Enums.h"

#include <cstdint>
#include <string>

namespace jade {

/// What every view of the shop shows of a row. An item slot takes it as it is.
struct ShopGoods {
    int uniqueId = 0; ///< The row's key.
    int tab = 0;
    std::string id;
    std::string name;
    Quality color = QUALITY_WHITE;
    int cnt = 1;
    int bind = 0;
    std::string icon; ///< Of the currency.

    std::string currencyPicture() const { return "UI/Common/" + icon; }
};

/// For the shop window and the buy dialog.
struct ShopGoodsInfo : ShopGoods {
    static constexpr int noLimit = 999;

    int key = 0; ///< Its place in the tab from 1, banned rows counted.
    int promotion = 0;
    std::int64_t original = 0, discount = 0;
    std::int64_t price = 0; ///< Whichever of the two holds now.
    int limit = noLimit;
};

/// For the quick-buy views.
struct ShortcutBuyEntry : ShopGoods {
    std::int64_t goldNum = 0;
    int openServerDay = 0;
    int isUse = 0;
    int auto_ = 0;
    bool onlyOnce = false;
};

/// "500", "12.5万", "15亿". It takes a double so that no price times a count can overflow.
std::string priceText(double price);

} // namespace jade
