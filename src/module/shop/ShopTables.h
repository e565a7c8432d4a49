#pragma once

#include "utils/Table.h"

namespace jade {

struct ShopRow {
    int tab = 0; ///< One of `ShopModel::Tab`.
    std::string itemId;
    int num = 1;           ///< The items that one purchase delivers.
    std::string moneyType; ///< The currency's picture, and its field of the player record.
    std::int64_t original = 0;
    std::int64_t discount = 0; ///< The price while it is promoted, and always that of the quick-buy views.
    int promotion = 0;         ///< 0 for none, else its badge. With 1 and 2 the old price is shown too.
    int bind = 0;
    int limit = 0; ///< The most that one purchase may ask for; 0 or less for no limit.
    int openServerDay = 0;
    int auto_ = 0; ///< Above 0, it can be bought automatically.
    int isUse = 0; ///< 1 when a quick purchase also uses it.

    std::int64_t price() const { return promotion > 0 ? discount : original; }

    ROW_FIELDS(tab, itemId, num, moneyType, original, discount, promotion, bind, limit, openServerDay, auto_,
               isUse)
};

namespace excel {
inline constexpr Table<int, ShopRow> Shop{"Shop"};
}

} // namespace jade
