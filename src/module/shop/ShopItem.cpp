/*
 * Fills one cell of the shop window with name, prices, item slot and promotion badge, and makes
 * its button open the buy dialog for the same goods.
 */
#include "module/shop/ShopItem.h"

#include "component/Widgets.h"
#include "module/shop/ShopBuyView.h"
#include "module/shop/ShopModel.h"

namespace jade {
namespace {

/// The promotions from 1 up to this one show the old price beside the new.
constexpr int lastComparingPromotion = 2;

} // namespace

void ShopItem::onInit(const ShopGoodsInfo& goods) {
    Text& name = find<Text>("goodsNameText");
    name.setText(goods.name);
    name.setColor(ShopModel::getItemColor(goods.id));
    showPrices(goods);
    slot_.in(find<Node>("slot")).onInit(goods);

    find<Node>("mark").SetActive(goods.promotion > 0);
    if (goods.promotion > 0) find<Image>("mark/promotion").setUrl(fmt::format("UI/Shop/{}", goods.promotion));
    // The goods are captured by value, since the click comes long after the reference passed in
    // may have ended.
    find<Button>("small_red_btn").setClick([goods] { ShopBuyView::open(goods); });
}

void ShopItem::showPrices(const ShopGoodsInfo& goods) {
    const auto fill = [&](std::string_view path, std::string_view label, std::int64_t price) {
        const Node& group = find<Node>(path);
        group.find<Text>("Text").setText(label);
        group.find<Image>("imgIcon").setUrl(goods.currencyPicture());
        group.find<Text>("numText").setText(priceText(static_cast<double>(price)));
    };
    const bool compares = goods.promotion > 0 && goods.promotion <= lastComparingPromotion;
    find<Node>("discount").SetActive(compares);
    // Without a comparison the "original" group carries the current price. A promotion of 3
    // therefore shows a badge and its discount price, but no old price.
    if (!compares) return fill("original", "现价:", goods.price);
    fill("original", "原价:", goods.original);
    fill("discount", "现价:", goods.discount);
}

} // namespace jade
