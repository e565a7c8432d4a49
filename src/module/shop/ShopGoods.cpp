/*
 * Shortens large prices for display, in units of 1e4 or 1e8.
 */
#include "module/shop/ShopGoods.h"

#include "utils/Text.h"

namespace jade {

// Both bounds are exclusive: 100000 stays in full.
std::string priceText(double price) {
    if (price > 1e9) return numberText(price / 1e8) + "亿";
    if (price > 1e5) return numberText(price / 1e4) + "万";
    return numberText(price);
}

} // namespace jade
