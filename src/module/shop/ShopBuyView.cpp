/*
 * Runs the purchase dialog: each way of choosing a count goes through setCount, which clamps it
 * and redraws the count and the total together. The goods passed to open are copied, so the dialog
 * doesn't depend on the caller's entry afterwards.
 */
#include "module/shop/ShopBuyView.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/ui/InputField.h"
#include "module/misc/Tip.h"
#include "module/shop/ShopModel.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

void ShopBuyView::onInit() {
    find<Button>("btnAdd").setClick(this, &ShopBuyView::onAdd);
    find<Button>("btnSub").setClick(this, [this] { setCount(count_ - 1); });
    find<Button>("btnBuy").setClick(this, &ShopBuyView::onBuy);
    for (const char* name : {"Close", "close"}) find<Button>(name).setClick(this, &ShopBuyView::hide);
    find<InputField>("inputNum").setEndEdit(this, &ShopBuyView::onTyped);
}

void ShopBuyView::open(const ShopGoodsInfo& goods) {
    instance().show();
    instance().updateInfo(goods);
}

void ShopBuyView::updateInfo(const ShopGoodsInfo& goods) {
    goods_ = goods;
    Text& name = find<Text>("txtName");
    name.setText(goods.name);
    name.setColor(ShopModel::getItemColor(goods.id));
    find<Image>("PriceIcon").setUrl(goods.currencyPicture());
    find<Grid>("slot").onInit(goods);
    setCount(1);
}

// The lower bound of 1 keeps the range valid for setCount even when an entry carries a limit of 0
// or less.
int ShopBuyView::limit() const {
    return std::clamp(goods_.limit, 1, mostPerRequest);
}

// Writing the clamped count back corrects what was typed: with a limit of 5, "12" becomes 5 and
// "0" becomes 1.
void ShopBuyView::setCount(std::int64_t count) {
    count_ = static_cast<int>(std::clamp<std::int64_t>(count, 1, limit()));
    find<InputField>("inputNum").setText(std::to_string(count_));
    find<Text>("txtPrice").setText(priceText(static_cast<double>(goods_.price) * count_));
}

void ShopBuyView::onAdd() {
    if (count_ >= limit()) return Tip::show("超过限购数量");
    setCount(count_ + 1);
}

void ShopBuyView::onTyped() {
    setCount(toInteger(find<InputField>("inputNum").text()).value_or(1));
}

// The request goes out before hide, because onHide sets the count back to 1.
void ShopBuyView::onBuy() {
    Msg::shopBuy(goods_.id, count_, goods_.tab, false);
    hide();
}

} // namespace jade
