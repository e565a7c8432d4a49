/*
 * Answers the shop views' questions from the shop and item tables, combined with the bans and
 * automatic purchases held here. setList fixes which rows each tab offers, while bans are tested
 * at every read, so a ban takes effect without sorting again. The quick-buy list skips the sorted
 * tabs and reads the table directly.
 */
#include "module/shop/ShopModel.h"

#include "engine/core/Census.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "wire/ServerMessages.h"

namespace jade {

ShopModel::ShopModel() {
    EventManager::AddListener(events::gameClearData, {this, &ShopModel::forgetRole});
    Census::track(this, "ShopModel.banned", banned_);
    Census::track(this, "ShopModel.autoItems", autoItems_);
}

// Only what belongs to the role goes; the sorted tabs stay, as they come from the table and the
// server day.
void ShopModel::forgetRole() {
    banned_.clear();
    autoItems_.clear();
}

// An unknown server day counts as 1. The highest tab is taken from all rows, on sale or not, so a
// tab whose rows all open later still yields an empty list instead of nothing.
void ShopModel::setList() {
    ShopModel& self = instance();
    const std::int64_t today = PlayerManager::getServerDay().value_or(1);
    self.keysByTab_.clear();
    for (const auto& [key, row] : excel::Shop) {
        self.highestTab_ = std::max(self.highestTab_, row->tab);
        if (row->tab > 0 && row->openServerDay <= today) self.keysByTab_[row->tab].push_back(key);
    }
}

std::optional<ShopGoods> ShopModel::goodsOf(int key) const {
    const auto row = excel::Shop.find(key);
    const auto item = row ? excel::Item.find(row->itemId) : nullptr;
    if (!item || banned_.contains(row->itemId)) return std::nullopt;
    return ShopGoods{.uniqueId = key,
                     .tab = row->tab,
                     .id = row->itemId,
                     .name = item->name,
                     .color = item->quality,
                     .cnt = row->num,
                     .bind = row->bind,
                     .icon = row->moneyType};
}

std::optional<std::vector<ShopGoodsInfo>> ShopModel::getItemInfo(int tab) {
    ShopModel& self = instance();
    if (tab < 1 || tab > self.highestTab_) return std::nullopt;
    std::vector<ShopGoodsInfo> entries;
    // The place advances before the ban test, so numbers stay stable: with the second of three
    // rows banned, the others keep 1 and 3.
    int place = 0;
    for (const int key : self.keysByTab_[tab]) {
        ++place;
        const std::optional<ShopGoods> goods = self.goodsOf(key);
        if (!goods) continue;
        const auto row = excel::Shop.at(key);
        entries.push_back({*goods, place, row->promotion, row->original, row->discount, row->price(),
                           row->limit > 0 ? row->limit : ShopGoodsInfo::noLimit});
    }
    return entries;
}

// The price passed on is the discount column, whatever the row's promotion. Looking up the item
// again with at relies on goodsOf having just found it.
std::vector<ShortcutBuyEntry> ShopModel::getListInMode(int tab) {
    std::vector<ShortcutBuyEntry> entries;
    for (const auto& [key, row] : excel::Shop) {
        if (row->tab != tab) continue;
        if (const std::optional<ShopGoods> goods = instance().goodsOf(key))
            entries.push_back({*goods, row->discount, row->openServerDay, row->isUse, row->auto_,
                               excel::Item.at(row->itemId)->onlyOnce});
    }
    return entries;
}

// Neither bans nor the opening day are considered here, so a tab found this way may not list the
// item at present.
std::optional<int> ShopModel::getTypeByItemId(std::string_view itemId) {
    const auto row = excel::Shop.findIf([&](const ShopRow& each) { return each.itemId == itemId; });
    return row ? std::optional(row->tab) : std::nullopt;
}

std::optional<int> ShopModel::getShopIdByItemId(std::string_view itemId, int tab) {
    for (const auto& [key, row] : excel::Shop)
        if (row->itemId == itemId && row->tab == tab) return key;
    return std::nullopt;
}

Color ShopModel::getItemColor(std::string_view id) {
    return BagManager::getItemColor(id).color;
}

// The bans must be stored before the events go out, since the listening views read the lists again
// through goodsOf.
void ShopModel::setShopBanItemId(const std::vector<std::string>& list) {
    instance().banned_.insert(list.begin(), list.end());
    EventManager::Notify(events::shopCreateItem);
    EventManager::Notify(events::shortcutBuyUpdateItem);
}

// Entries are merged into those already known. A state other than 1 is stored as false, which
// getAutoItemList keeps distinct from an item never mentioned.
void ShopModel::setAutoItemList(const server::roleAutoItemList& reply) {
    for (const auto& entry : reply.list) instance().autoItems_[entry.itemId] = entry.state == 1;
}

std::optional<bool> ShopModel::getAutoItemList(std::string_view itemId) {
    const StringMap<bool>& states = instance().autoItems_;
    const auto found = states.find(itemId);
    return found == states.end() ? std::nullopt : std::optional(found->second);
}

} // namespace jade
