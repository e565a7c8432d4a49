#pragma once

#include "component/CellList.h"
#include "component/PooledSlot.h"
#include "component/Window.h"
#include "engine/core/Color.h"
#include "wire/ServerMessages.h"

#include <vector>

namespace jade {

/// A good of the shop's offer: its place, its row of the shop's table, and 0 while it is on sale.
using MysteryGood = server::mysteryShopInfo::ShopRecordEntry;

/// What the server says of the shop's offer.
struct MysteryShopOffer {
    std::vector<MysteryGood> list;
    std::int64_t updateSec = 0; ///< Until the next free renewal.
    std::int64_t remainSec = 0; ///< Of the event.
};

/// The discount of a price, in tenths as the shop marks it: 175 of 200 is "8.8".
std::string discountOf(std::int64_t price, std::int64_t oldPrice);

/// A good of the mystery shop.
class MysteriousShopItem : public Cell<MysteriousShopItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/shenmihshandian/MysteriousShopItem";

    /// False for a good that the table lacks, which the cell does not draw.
    bool onInit(const MysteryGood& good);
    void clearData();

private:
    void Awake() override;
    void setEnabled(bool onSale);

    std::int64_t index_ = 0;
    PooledSlot grid_;
    Color nameColor_;
};

inline constexpr PoolType<MysteriousShopItem> TYPE_MYSTERIOUS_SHOP_ITEM{"TYPE_MYSTERIOUS_SHOP_ITEM"};

/// The events window's mystery shop: the server's offer of discounted goods, renewed on a timer or for gold.
class MysteriousShop : public Window<MysteriousShop> {
public:
    static constexpr auto uiPath = "UI/Prefab/shenmihshandian/MysteriousShop";
    static constexpr std::string_view pageName = "MysteriousShop";

    void updateData(const MysteryShopOffer& offer);
    void recoveryItem();

    std::size_t cells() const { return ShowItemList_.size(); }
    bool lock() const { return lock_; }

private:
    void onInit() override;
    void onRefresh();
    void playTime();
    void showCountdown(std::int64_t seconds);

    CellList<MysteriousShopItem> ShowItemList_{TYPE_MYSTERIOUS_SHOP_ITEM};
    std::int64_t nowTime_ = 0;
    bool lock_ = false;
};

} // namespace jade
