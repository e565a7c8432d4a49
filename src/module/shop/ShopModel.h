#pragma once

#include "engine/core/Color.h"
#include "engine/core/Context.h"
#include "engine/core/Geometry.h"
#include "engine/core/StringMap.h"
#include "module/shop/ShopGoods.h"
#include "wire/Forward.h"

#include <map>
#include <optional>
#include <vector>

namespace jade {

/// What the shop sells, what the server has banned from sale, and what the player buys automatically.
class ShopModel : public Singleton<ShopModel> {
public:
    enum Tab : int {
        SHOP_UNLISTED, ///< Sold only by a feature's own button.
        SHOP_COMMON,
        SHOP_GROW_UP,
        SHOP_BIND_COIN,
        SHOP_BIND_GOLD,
        SHOP_SEBIRTH, ///< The panel beside the bag.
        SHOP_GEM,
        SHOP_SOUL_BEAD,
        SHOP_ACHIEVE,
        SHOP_REBIRTH,
        SHOP_HANG_UP,
        SHOP_BOSS_SCORE,
        SHOP_LIMIT_GIFT,
    };

    /// What the quick-buy popup lists when it is next shown, and where. Without a place it stays where it
    /// was.
    struct ShortcutData {
        int mode = SHOP_UNLISTED;
        std::optional<Vec2> pos;
    };

    ShopModel();

    /// Sorts the rows that are on sale by today into their tabs. The shop window does it once in a run.
    static void setList();
    /// Nothing for a tab that has no list: 0, one above the highest, and any before `setList`.
    static std::optional<std::vector<ShopGoodsInfo>> getItemInfo(int tab);
    /// Also the rows that open on a later day.
    static std::vector<ShortcutBuyEntry> getListInMode(int tab);

    /// The tab of the first row that sells the item.
    static std::optional<int> getTypeByItemId(std::string_view itemId);
    static std::optional<int> getShopIdByItemId(std::string_view itemId, int tab);
    static Color getItemColor(std::string_view id);

    static void setShortcutData(ShortcutData data) { instance().shortcutData_ = data; }
    static ShortcutData getShortcutData() { return instance().shortcutData_; }

    /// Adds to the bans, and has the open views redraw.
    static void setShopBanItemId(const std::vector<std::string>& list);
    static void setAutoItemList(const server::roleAutoItemList& reply);
    /// Whether the item is bought automatically; nothing when the server has not said.
    static std::optional<bool> getAutoItemList(std::string_view itemId);

private:
    void forgetRole();
    /// Nothing for a row that is banned, or whose item is not in the item table.
    std::optional<ShopGoods> goodsOf(int key) const;

    std::map<int, std::vector<int>> keysByTab_;
    int highestTab_ = 0;
    StringSet banned_;
    StringMap<bool> autoItems_;
    ShortcutData shortcutData_;
};

} // namespace jade
