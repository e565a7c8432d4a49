/*
 * Shows one tab of the shop at a time as a scrolling list of cells, with the player's currencies
 * below. Selecting a tab or receiving new bans rebuilds the list: the old cells are cleared, the
 * entries are read from ShopModel, and a creator adds the new cells. compelOpen uses the same
 * lists to open the buy dialog directly.
 */
#include "module/shop/ShopPanel.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/recharge/RechargePanel.h"
#include "module/shop/ShopBuyView.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopItem.h"
#include "module/shop/ShopModel.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr std::pair<std::string_view, int> tabs[] = {
    {"leftBtn/props", ShopModel::SHOP_COMMON},         {"leftBtn/strengthen", ShopModel::SHOP_GROW_UP},
    {"leftBtn/bindCoin", ShopModel::SHOP_BIND_COIN},   {"leftBtn/bindGold", ShopModel::SHOP_BIND_GOLD},
    {"leftBtn/limitGift", ShopModel::SHOP_LIMIT_GIFT},
};

} // namespace

ShopPanel::ShopPanel() : cells_(TYPE_SHOP_ITEM) {}

void ShopPanel::onInit() {
    for (const auto& [path, tab] : tabs) tabs_.add(tab, find<Toggle>(path));
    find<Button>("Close").setClick(this, &ShopPanel::hide);
    find<Button>("bottom/recharge").setClick([] { RechargePanel::open(); });
    EventManager::AddListener(events::shopCreateItem, {this, &ShopPanel::createItem});
    ShopModel::setList();
}

void ShopPanel::onShow() {
    listenWhileShown(events::updatePossess, {this, &ShopPanel::updatePossess});
    updatePossess();
    tabs_.select(ShopModel::SHOP_COMMON);
}

// Resetting the tab to 0 makes the next showing's selection count as a change, so selectTab builds
// the list again even for the same tab.
void ShopPanel::onHide() {
    clearCells();
    tab_ = 0;
}

void ShopPanel::selectTab(int tab) {
    if (std::exchange(tab_, tab) != tab) createItem();
}

// The ban event also arrives while the window is hidden. The tab is then 0, getItemInfo returns
// nothing, and no cells are made.
void ShopPanel::createItem() {
    clearCells();
    const auto entries = ShopModel::getItemInfo(tab_);
    if (!entries) return;

    find<ScrollView>("goods").scrollToTop();
    find<Node>("empty").SetActive(entries->empty());
    // The lambda holds its own copy of the entries, because the creator can call it after this
    // method has returned. Numbers start at 1, hence the subtraction.
    const auto addCell = [this, entries](int number, bool) {
        cells_.add(find<ScrollView>("goods").content())
            .onInit(entries->at(static_cast<std::size_t>(number - 1)));
    };
    creator_ = InstantController(std::ssize(*entries), {this, addCell}, {});
}

// The creator stops first; otherwise it could still add cells of the old list after the clearing.
void ShopPanel::clearCells() {
    creator_.stopCreate();
    cells_.clear();
}

void ShopPanel::updatePossess() {
    const PlayerRecord& player = PlayerManager::player();
    find<Text>("bottom/coin/CoinText").setText(player.money);
    find<Text>("bottom/coinLock/CoinLockText").setText(player.bindMoney);
    find<Text>("bottom/gold/goldText").setText(player.gold);
    find<Text>("bottom/goldLock/goldLockText").setText(player.bindGold);
}

void ShopPanel::compelOpen(std::string_view itemId) {
    // Building the window fixes the lists for the whole run, which must not happen before the day is known.
    if (!PlayerManager::getServerDay()) return;
    instance();
    const std::optional<int> tab = ShopModel::getTypeByItemId(itemId);
    // An item without a row falls back to tab 0, which has no list, so the method ends quietly.
    // One that is banned or not yet on sale passes this point but is missing from the entries, and
    // is logged.
    const auto entries = ShopModel::getItemInfo(tab.value_or(ShopModel::SHOP_UNLISTED));
    if (!entries) return;

    const auto found = std::ranges::find(*entries, itemId, &ShopGoodsInfo::id);
    if (found == entries->end()) return Log::info("该物品不属于商城,物品Id:{}", itemId);
    ShopBuyView::open(*found);
}

} // namespace jade
