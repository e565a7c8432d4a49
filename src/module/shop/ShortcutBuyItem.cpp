/*
 * Fills one row of the quick-buy popup and sends its requests: a purchase from the button, or a
 * change of automatic buying from the checkbox.
 */
#include "module/shop/ShortcutBuyItem.h"

#include "component/Widgets.h"
#include "module/shop/ShopGoods.h"
#include "module/shop/ShopModel.h"
#include "wire/Msg.h"

namespace jade {

void ShortcutBuyItem::updateInfo(const ShortcutBuyEntry& entry, std::optional<bool> state, int mode) {
    Text& name = find<Text>("txtDebris");
    name.setText(entry.name);
    name.setColor(ShopModel::getItemColor(entry.id));
    // As the shop window writes it, so that one item reads at one price wherever it is sold.
    find<Text>("txt8").setText(priceText(static_cast<double>(entry.goldNum)));
    find<Image>("LockGold").setUrl(entry.currencyPicture());
    slot_.in(find<Node>("slot")).onInit(entry);

    const bool isUsedAtOnce = entry.isUse == 1;
    find<Text>("buyButton/txtBuy").setText(isUsedAtOnce ? "购买使用" : "购 买");
    // Each click buys exactly one, with the popup's mode sent as the tab.
    find<Button>("buyButton").setClick([id = entry.id, mode, isUsedAtOnce] {
        Msg::shopBuy(id, 1, mode, isUsedAtOnce);
    });

    Toggle& autoBuy = find<Toggle>("CheckBox");
    autoBuy.SetActive(entry.auto_ > 0);
    // Set without notifying, so that drawing the row sends no roleAutoItem request. Goods used at
    // once appear unchecked whatever the stored state, and an unknown state counts as off.
    autoBuy.setIsOnWithoutNotify(entry.isUse < 1 && state.value_or(false));
    autoBuy.setClick([id = entry.id](bool isOn) { Msg::roleAutoItem(id, isOn); });
}

// The next updateInfo decides the checkbox's visibility anew.
void ShortcutBuyItem::clearData() {
    find<Node>("CheckBox").SetActive(false);
}

} // namespace jade
