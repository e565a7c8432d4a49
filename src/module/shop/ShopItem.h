#pragma once

#include "component/PooledSlot.h"

namespace jade {

struct ShopGoodsInfo;

/// One of the goods of the shop window.
class ShopItem : public Cell<ShopItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shop/ShopItem";

    void onInit(const ShopGoodsInfo& goods);
    /// Before it goes back to its pool.
    void clearData() { slot_.release(); }

private:
    void showPrices(const ShopGoodsInfo& goods);

    PooledSlot slot_;
};

inline constexpr PoolType<ShopItem> TYPE_SHOP_ITEM{"TYPE_SHOP_ITEM"};

} // namespace jade
