#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopPanel.h"
#include "module/shop/ShopTables.h"
#include "module/shop/ShortcutBuy.h"
#include "module/shop/TradePaths.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

using paths::buyDialog;
using paths::goods;
using paths::popup;
using paths::quickBuy;
using paths::shop;

class Shopping : public WithBag {
protected:
    std::vector<std::string> namesIn(const std::string& list, std::string_view label) {
        std::vector<std::string> names;
        for (Node* cell : node(list).children()) names.push_back(cell->find<Text>(label).text());
        return names;
    }
    std::vector<std::string> onShelf() { return namesIn(goods, "goodsNameText"); }
    std::vector<std::string> besideBag() { return namesIn(quickBuy + "/Root/ScrollRect/Grid", "txtDebris"); }
};

TEST_F(Shopping, EveryShippedRowSellsAnItemOnce) {
    for (const auto& [key, row] : excel::Shop) {
        EXPECT_TRUE(excel::Item.contains(row->itemId)) << key;
        EXPECT_EQ(ShopModel::getShopIdByItemId(row->itemId, row->tab), key);
    }
    EXPECT_EQ(excel::Shop.at(129)->itemId, "item_hsjj_sm");
    EXPECT_EQ(excel::Shop.at(144)->itemId, "item_th_6");
}

TEST_F(Shopping, LargePricesAreShortened) {
    const std::pair<double, const char*> cases[] = {
        {100'000, "100000"}, {125'000, "12.5万"}, {150'000, "15万"}, {1e9, "100000万"}, {1.25e9, "12.5亿"}};
    for (const auto& [price, expected] : cases) EXPECT_EQ(priceText(price), expected);
}

TEST_F(Shopping, ATabFillsOverFramesAndAnotherStopsIt) {
    ShopPanel::open();
    frame(5);
    EXPECT_EQ(node(goods).childCount(), 3);
    EXPECT_THAT(texts(goods + "/#1"), ElementsAre("黄金月卡", "现价:", "16880", "购买"));
    EXPECT_EQ(image(goods + "/#1/mark/promotion"), "UI/Shop/3");
    EXPECT_THAT(texts(goods + "/#2"),
                ElementsAre("特戒碎片", "3", "原价:", "90000", "现价:", "15000", "购买"));
    EXPECT_FALSE(shown(goods + "/#3/mark"));
    for (const char* cell : {"/#1", "/#2"}) {
        const Node& icon = *node(goods + cell + "/slot").children().at(0)->find("icon");
        EXPECT_FALSE(pixelBox(node(goods + cell + "/mark")).overlaps(pixelBox(icon)))
            << cell << ": the sash covers the mark in the icon's corner";
    }

    click(shop + "/leftBtn/limitGift");
    wait(1);
    EXPECT_THAT(onShelf(), testing::AllOf(testing::SizeIs(9), testing::Each(HasSubstr("特惠礼包"))));
    receive(server::shopQuery{{"item_th_1"}});
    wait(1);
    EXPECT_THAT(onShelf(), testing::AllOf(testing::SizeIs(8), Not(Contains("护盾特惠礼包"))));
    receive(server::roleBindMoney{77});
    EXPECT_EQ(text(shop + "/bottom/coinLock/CoinLockText"), "77");

    click(shop + "/leftBtn/strengthen");
    click(shop + "/Close");
    receive(server::shopQuery{});
    wait(1);
    EXPECT_THAT(onShelf(), IsEmpty());

    // The lists were fixed on the first day, and the window always opens on its first tab.
    PlayerManager::setServerDay(9);
    ShopPanel::open();
    wait(1);
    EXPECT_THAT(onShelf(), testing::AllOf(Contains("万年雪参"), Not(Contains("大还丹"))));
    EXPECT_TRUE(node(shop + "/leftBtn/props").get<Toggle>().isOn());
}

TEST_F(Shopping, TheDialogKeepsTheCountWithinTheLimit) {
    receive(server::lacksourcepushNeed{"item_gcl"});
    EXPECT_FALSE(shown(shop));
    const std::pair<const char*, const char*> typed[] = {
        {"", "1"}, {"2.5", "1"}, {"-4", "1"}, {"7", "7"}, {"5000", "999"}};
    for (const auto& [entry, count] : typed) {
        type(buyDialog + "/inputNum", entry);
        EXPECT_EQ(text(buyDialog + "/inputNum"), count) << entry;
    }
    EXPECT_THAT(toasts(), IsEmpty());
    click(buyDialog + "/btnAdd");
    EXPECT_THAT(toasts(), ElementsAre("超过限购数量"));
    click(buyDialog + "/btnSub");
    EXPECT_EQ(text(buyDialog + "/txtPrice"), "49.9万");
    click(buyDialog + "/btnBuy");

    receive(server::lacksourcepushNeed{"item_tjsp"});
    click(buyDialog + "/btnSub");
    click(buyDialog + "/btnAdd");
    EXPECT_EQ(text(buyDialog + "/txtPrice"), "15000");
    click(buyDialog + "/btnBuy");
    EXPECT_THAT(sent(),
                ElementsAre(request::shopBuy{"item_gcl", 998, 1, 0}, request::shopBuy{"item_tjsp", 1, 1, 0}));

    receive(server::shopQuery{{"item_gcl"}});
    for (const char* notOnSale : {"item_gcl", "item_td_cjlp", "item_unheardOf"}) {
        receive(server::lacksourcepushNeed{notOnSale});
        EXPECT_FALSE(shown(buyDialog)) << notOnSale;
    }
}

TEST_F(Shopping, TheBagSellsTheLatestPotionAndForgetsTheLastRole) {
    const std::string rows = quickBuy + "/Root/ScrollRect/Grid";
    const auto isTicked = [&] { return node(rows + "/#1/CheckBox").get<Toggle>().isOn(); };
    receive(server::roleAutoItemList{{{"item_wnxs_P", 1}}});
    receive(server::shopQuery{{"item_random"}});
    PlayerManager::setServerDay(4);
    openBag({});
    click(paths::bag + "/Store");
    EXPECT_THAT(besideBag(), ElementsAre("雪莲散", "回城石", "传送石", "副本卷轴"));
    EXPECT_EQ(node(quickBuy).getPos().x, 300);
    EXPECT_TRUE(isTicked());
    EXPECT_FALSE(shown(rows + "/#3/CheckBox"));
    click(rows + "/#1/CheckBox");
    click(rows + "/#2/buyButton");
    EXPECT_THAT(sent(),
                ElementsAre(request::roleAutoItem{"item_wnxs_P", 0}, request::shopBuy{"item_Back", 1, 5, 0}));
    click(quickBuy + "/Root/Close");
    EXPECT_EQ(node(paths::bag).getPos().x, 0);

    EventManager::Notify(events::gameClearData);
    click(paths::bag + "/Store");
    EXPECT_THAT(besideBag(), Contains("随机石"));
    EXPECT_FALSE(isTicked());
}

TEST_F(Shopping, ThePopupFollowsBansAndHandsItsOpenersButtonBack) {
    const std::string rows = popup + "/BuyScrool/Viewport/Grid";
    Node& button = build("<Button/>");
    const auto press = [&] { ShortcutBuy::toggle(ShopModel::SHOP_SOUL_BEAD, {337, -14}, button); };
    press();
    EXPECT_FALSE(button.GetActive());
    EXPECT_EQ(node(popup).getPos().x, 337);
    receive(server::shopQuery{{"item_xhzsp"}});
    receive(server::roleGold{5});
    EXPECT_THAT(texts(rows),
                ElementsAre("魂珠碎片（中）", "380", "购买使用", "魂珠碎片（大）", "900", "购买使用"));
    EXPECT_EQ(text(popup + "/txtne"), "5");
    click(rows + "/#1/buyButton");
    EXPECT_THAT(sent(), ElementsAre(request::shopBuy{"item_zhzsp", 1, 7, 1}));

    click(popup + "/Buy");
    EXPECT_TRUE(button.GetActive() && !shown(popup));
    press();
    press();
    EXPECT_TRUE(button.GetActive() && !shown(popup));
}

} // namespace
} // namespace jade
