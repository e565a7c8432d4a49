/*
 * Lists the goods on sale for the server's current day and shows them beside the bag. The rows are
 * rebuilt on every showing, so a new day is picked up when the panel is next opened. Without a
 * known day the list stays empty and the "empty" node appears.
 */
#include "module/bag/QuickBuy.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/bag/BagPanel.h"
#include "module/shop/ShopModel.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

bool isPotion(const ShortcutBuyEntry& entry) {
    return excel::Item.at(entry.id)->type == TYPE_DRUGS;
}

/// What is on sale by today; of the potions, only the one that came last.
std::vector<ShortcutBuyEntry> todaysGoods() {
    const std::optional<std::int64_t> today = PlayerManager::getServerDay();
    if (!today) {
        Log::info("开服天数错误");
        return {};
    }
    std::vector<ShortcutBuyEntry> goods = ShopModel::getListInMode(ShopModel::SHOP_SEBIRTH);
    std::erase_if(goods, [&](const ShortcutBuyEntry& entry) { return entry.openServerDay > *today; });

    std::optional<ShortcutBuyEntry> newest;
    // The strict comparison keeps the first of equals: of potions from days 1, 3 and 3, the
    // earlier listed one of day 3 stays.
    for (const ShortcutBuyEntry& entry : goods)
        if (isPotion(entry) && (!newest || entry.openServerDay > newest->openServerDay)) newest = entry;
    // newest is empty only when no potion is left, and then isPotion fails before it is read.
    std::erase_if(goods,
                  [&](const ShortcutBuyEntry& entry) { return isPotion(entry) && entry.id != newest->id; });
    return goods;
}

} // namespace

void QuickBuy::onInit() {
    find<Button>("Root/Close").setClick(this, &QuickBuy::onClose);
}

void QuickBuy::onShow() {
    rows_.clear();
    ScrollView& list = find<ScrollView>("Root/ScrollRect");
    for (const ShortcutBuyEntry& entry : todaysGoods())
        rows_.add(list.content()).updateInfo(entry, ShopModel::getAutoItemList(entry.id), entry.tab);
    list.scrollToTop();
    find<Node>("Root/empty").SetActive(rows_.empty());
}

void QuickBuy::onClose() {
    hide();
    BagPanel::recentre();
}

} // namespace jade
