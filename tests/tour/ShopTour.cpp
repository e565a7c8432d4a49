#include "module/shop/TradePaths.h"
#include "module/shop/TradeRoads.h"
#include "tour/Tour.h"

namespace jade {
namespace {

using namespace paths;

TEST_F(Tour, Shop) {
    // Enough gold for the 250 siege tokens that the buy dialog totals below.
    for (const char* line : {"gold 150000", "bindmoney 4000000000"}) console(line);
    roads::openShop(*this);
    for (const std::string tab : {"bindGold", "limitGift", "props"}) {
        click(shop + "/leftBtn/" + tab);
        wait(0.7);
        visit("shop-" + tab, shop);
    }
    click(goods + "/#3/small_red_btn");
    type(buyDialog + "/inputNum", "250");
    visit("shop-buy", buyDialog);
    click(buyDialog + "/close");
    click(shop + "/Close");

    roads::openBag(*this);
    click(bag + "/Store");
    visit("quick-buy", quickBuy);
    click(bag + "/Close");

    // The furnace's buy button opens the popup beside it, for the soul beads' page.
    const std::string furnace = "uiLayer/FurnacePanel(Clone)";
    console("lv 80");
    wait(1);
    click("**/MainUIFunc(Clone)/left/godFurnace/btnGodFurnace");
    click(furnace + "/SoulBead");
    click(furnace + "/Buy");
    visit("quick-buy-popup", popup);
}

TEST_F(Tour, Trade) {
    HeadlessClient& other = meet("江湖夜雨十年灯");
    console("item equip_1_1_60");
    console(other, "item item_ym 40");
    console(other, "money 90000");
    wait(0.5);
    roads::beginTrade(other, *this);
    roads::clickItem(*this, bag, "equip_1_1_60");
    roads::clickItem(other, bag, "item_ym");
    other.type(trade + "/container/input", "88000");
    other.click(trade + "/btnLock");
    settle();
    visit("trade", trade);
}

TEST_F(Tour, Market) {
    for (const char* line : {"money 100", "item equip_1_1_60", "item item_ym 40"}) console(line);
    openAllFeatures();
    wait(2);
    roads::openMarket(*this);
    visit("market", market);
    click(auction + "/Help");
    visit("market-help", "**/TipDecPanel(Clone)");
    tap({0, 0});
    click(auction + "/pullMenu/leftMenu");
    visit("market-filter", auction + "/pullMenu/leftMenu");
    click(auction + "/pullMenu/close");

    // The sword goes up first, at the price that the market asks for one, so that the player's own listings
    // show a piece with its level beside the feathers.
    roads::priceForSale(*this, "equip_1_1_60", {3, 0, 0});
    click(sale + "/keyboard/confirm");
    click(sale + "/putaway");
    settle();
    roads::priceForSale(*this, "item_ym", {1, 8});
    visit("market-keypad", sale + "/keyboard");
    click(sale + "/keyboard/confirm");
    visit("market-sell", market);
    click(sale + "/putaway");
    click(market + "/leftBtn/DelegateSelling");
    settle();
    visit("market-own", market);

    for (int listed = 2; listed > 0; --listed) {
        click(listing(ownListings, 1) + "/getBack");
        click(question + "/confirm");
        settle();
    }
    EXPECT_TRUE(shown(ownListings + "/empty"));
}

} // namespace
} // namespace jade
