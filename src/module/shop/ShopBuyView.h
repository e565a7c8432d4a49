#pragma once

#include "component/Window.h"
#include "module/shop/ShopGoods.h"

namespace jade {

/// Asks how many to buy, and sends the purchase. Only the server tests whether the player can pay.
class ShopBuyView : public Window<ShopBuyView> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shop/ShopBuyView";

    /// Shows the dialog for an entry of the shop model's, or one of the caller's own making.
    static void open(const ShopGoodsInfo& goods);
    void updateInfo(const ShopGoodsInfo& goods);

private:
    void onInit() override;
    void onHide() override { setCount(1); }
    int limit() const;
    /// Holds the count between 1 and the limit.
    void setCount(std::int64_t count);
    void onAdd();
    void onTyped();
    void onBuy();

    ShopGoodsInfo goods_;
    int count_ = 1;
};

} // namespace jade
