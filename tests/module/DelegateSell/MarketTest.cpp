/*
 * Plays the market window from both sides, clicking its controls and sending the server's replies,
 * then compares requests, texts and toasts. Its pages for buying, selling and own listings share
 * the window, the pool of buttons and the one question dialog. Several tests change the bag or the
 * listings while a choice is still pending, to show that a request names what the player chose or
 * is not sent.
 */
#include "component/Grid.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "harness/Flaws.h"
#include "module/DelegateSell/DelegateSellPanel.h"
#include "module/shop/TradePaths.h"

namespace jade {
namespace {

using paths::auction;
using paths::listing;
using paths::market;
using paths::ownListings;
using paths::question;
using paths::sale;
using paths::saleCells;
using Query = request::marketMarketInfo;

class Market : public WithBag {
protected:
    static MarketListing offer(std::string itemId, int seconds, std::int64_t count = 1,
                               std::int64_t price = 10) {
        // The listing's id is "m_" and the item's id, so a test can tell from a request which
        // listing was meant.
        return {"seller", "m_" + itemId, itemId, seconds, count, price};
    }
    void open(std::string_view tab = {}) {
        DelegateSellPanel::instance().show();
        frame();
        // Without a tab the opening query stays in the list of requests for the test to check;
        // with one, it is discarded along with the tab's own.
        if (tab.empty()) return;
        click(fmt::format("{}/leftBtn/{}", market, tab));
        sent();
    }
    /// Entries count from 0, as the request does.
    void choose(const std::string& menu, int entry) {
        click(auction + "/pullMenu/" + menu);
        // The entries' nodes count from 1, hence the added one.
        click(paths::filterEntry(menu, entry + 1));
        EXPECT_FALSE(shown(auction + "/pullMenu/close"));
    }
    /// Gives the price that then shows.
    std::string pressKeys(std::initializer_list<int> keys) {
        // Key 11 types two zeros, 12 types one and 10 deletes the last digit.
        for (const int key : keys) click(fmt::format("{}/keyboard/body/key{}", sale, key));
        return text(sale + "/areaText/UnitPrice");
    }
    // Chooses a cell and sets the price but does not put the item up, so a test can interfere
    // first.
    void sellFor3(int cell) {
        click(fmt::format("{}/{}/Button(Clone)", saleCells, cell));
        click(sale + "/areaImg/imgUnitPrice");
        pressKeys({3});
        click(sale + "/keyboard/confirm");
    }
};

TEST_F(Market, TheFiltersFollowEachOtherAndOnlyThePageSurvivesClosing) {
    open();
    // The class buttons cannot be reached while the left menu is at entry 0.
    EXPECT_NE(obstacleTo(node(auction + "/selectJob/job2")), "");
    choose("rightMenu", 3);
    choose("leftMenu", 4);
    choose("rightMenu", 2);
    choose("leftMenu", 1);
    click(auction + "/selectJob/job1");
    click(auction + "/selectJob/job3");
    choose("leftMenu", 2);
    choose("leftMenu", 5);
    choose("leftMenu", 0);
    choose("leftMenu", 3);
    // A query holds the left entry, the class, the right entry and the page. Leaving left entry 0
    // resets the right entry, as in 0,0,3 to 4,0,0, while going from 4 to 1 keeps it. Entry 5
    // drops the class, 0 clears everything and 3 starts with class 1.
    EXPECT_THAT(sent(),
                ElementsAre(Query{0, 0, 0, 1}, Query{0, 0, 3, 1}, Query{4, 0, 0, 1}, Query{4, 0, 2, 1},
                            Query{1, 0, 2, 1}, Query{1, 1, 2, 1}, Query{1, 3, 2, 1}, Query{2, 3, 2, 1},
                            Query{5, 0, 2, 1}, Query{0, 0, 0, 1}, Query{3, 1, 0, 1}));

    // Already on page 1, so this sends nothing. With four pages, five clicks to the right then
    // send three requests, for pages 2, 3 and 4.
    click(auction + "/TurnPage/btnLeft");
    receive(server::marketMarketInfo{{}, 4});
    for (int i = 0; i < 5; ++i) click(auction + "/TurnPage/btnRight");
    EXPECT_EQ(sent().size(), 3);
    // Fewer pages pull the current one back from 4 to 3. The reply with 0 pages changes nothing in
    // the text.
    receive(server::marketMarketInfo{{}, 3});
    receive(server::marketMarketInfo{{}, 0});
    EXPECT_EQ(text(auction + "/TurnPage/pageNum"), "3/3");
    click(market + "/Close");
    open();
    EXPECT_THAT(sent(), ElementsAre(Query{0, 0, 0, 3}));
    EXPECT_THAT(texts(auction + "/pullMenu"), ElementsAre("全部", "全部品质"));
}

TEST_F(Market, TheHelpOpensUnderTheClassesAndLeavesThemClear) {
    open();
    click(auction + "/Help");
    const Rect bubble = pixelBox(node("topLayer/TipDecPanel(Clone)"));
    for (const char* control : {"/selectJob/job1", "/selectJob/job2", "/selectJob/job3", "/Help"})
        EXPECT_FALSE(bubble.overlaps(pixelBox(node(auction + control)))) << control;
}

TEST_F(Market, RowsCountDownAndAnExpiredOneAsksAgainOnlyOnceASecond) {
    open();
    sent();
    // The largest 32-bit count times the same price passes the signed 64-bit range, so the total
    // must be computed unsigned.
    MarketListing mine = offer("item_ym", 0, 4'294'967'295, 4'294'967'295);
    mine.ownerId = newcomer.role.id;
    // The unknown item is logged and takes no row, so "item_dhd" is row 1 and the player's own
    // listing row 2.
    receive(server::marketMarketInfo{
        {offer("item_unheardOf", 9), offer("item_dhd", 90'001, 3, 20), mine, offer("equip_1_1_60", -5)}, 1});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unheardOf")));
    // Three pieces at 20 cost 60. 90001 seconds are 25:00:01, and the row reads one second less.
    EXPECT_THAT(texts(listing(auction, 1)),
                ElementsAre("3", "大还丹", "70级", "剩余：25:00:00", "60", "购 买"));
    EXPECT_EQ(text(listing(auction, 2) + "/goldNum"), "18446744065119617025");
    EXPECT_EQ(text(listing(auction, 2) + "/level"), "1级"); // As every item, a feather asks for a level.
    EXPECT_THAT(sent(), IsEmpty());

    click(listing(auction, 2) + "/btnBuy");
    EXPECT_THAT(toasts(), ElementsAre("不能购买自己寄售的物品"));
    click(listing(auction, 1) + "/btnBuy");
    EXPECT_EQ(text(question + "/bodyText"),
              "确认花费<color=#00FF00FF>60</color>元宝\n购买3个<color=#FF0000FF>大还丹</color>吗？");
    wait(2.2);
    // Two rows have expired and each asks once a second, which makes four requests in 2.2 seconds.
    EXPECT_THAT(sent(), testing::AllOf(testing::SizeIs(4), testing::Each(Query{0, 0, 0, 1})));
    // The rows change under the open question, yet confirming buys the listing that was asked
    // about. Closing then ends the repeated queries.
    receive(server::marketMarketInfo{{offer("item_ym", 0)}, 1});
    click(question + "/confirm");
    click(market + "/Close");
    wait(2);
    EXPECT_THAT(sent(), ElementsAre(request::marketMarketBuy{"seller", "m_item_dhd", 0, 0, 0, 1}));
}

TEST_F(Market, TheKeypadSetsAPriceAndTheSaleNamesTheBagSlot) {
    receive(server::bagList{1, {stack(2, "item_dhd", 1, true), stack(5, "item_ym", 7)}});
    open("DelegateSell");
    click(sale + "/areaImg/imgUnitPrice");
    // With no item chosen, neither the price field nor this button has any effect; the single
    // toast below comes from the later click without a price.
    click(sale + "/putaway");
    // Cell 1 is the feathers of slot 5. The stack in slot 2, made with true, is not offered.
    click(saleCells + "/1/Button(Clone)");
    click(sale + "/putaway");
    EXPECT_THAT(toasts(), ElementsAre("最低单价为2"));
    // The count starts at the whole stack of 7, so more has no effect and less gives 6.
    click(sale + "/btnRight");
    click(sale + "/btnLeft");

    click(sale + "/areaImg/imgUnitPrice");
    EXPECT_EQ(pressKeys({11, 1}), "1");
    // Confirming 1 raises it to the lowest price, 2.
    click(sale + "/keyboard/confirm");
    click(sale + "/areaImg/imgUnitPrice");
    // Typing goes on from the 2: 23, 2300, 23000, and the delete key gives 2300. Four more zeros
    // would make 23000000, which is cut to 9999999.
    EXPECT_EQ(pressKeys({3, 11, 12, 10}), "2300");
    EXPECT_EQ(pressKeys({11, 11}), "9999999");
    // Cancelling returns to the price of 2, and six pieces make 12.
    click(sale + "/keyboard/cancel");
    EXPECT_EQ(text(sale + "/areaText/TotalPrice"), "寄售总价：12");
    click(sale + "/seleteTime/time3");
    EXPECT_THAT(texts(sale + "/seleteTime"), testing::IsSupersetOf({"16小时", "24小时", "48小时"}));
    click(sale + "/putaway");
    // Slot 5, six pieces, the third duration, a price of 2.
    EXPECT_THAT(sent(), ElementsAre(request::marketMarketSell{5, 6, 3, 2}));
    EXPECT_EQ(text(sale + "/areaText/itemName"), "");

    receive(server::bagUpdate{1, {stack(5, "item_ym", 4)}});
    receive(server::marketMarketSell{});
    EXPECT_THAT(texts(saleCells), ElementsAre("4"));

    // Another stack takes the slot while the price is being typed.
    sellFor3(1);
    receive(server::bagUpdate{1, {{.grid = "other", .id = "item_tjsp", .index = 5, .cnt = 9}}});
    // The slot now holds a stack with another grid and item, so the sale is abandoned and the
    // cells are drawn afresh.
    click(sale + "/putaway");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(texts(saleCells), ElementsAre("9"));
}

TEST_F(Market, TheChosenItemsNameReadsOnThePanelInTheColourOfItsQuality) {
    receive(server::bagList{1, {stack(5, "item_ym", 7)}});
    open("DelegateSell");
    click(saleCells + "/1/Button(Clone)");
    ASSERT_EQ(text(sale + "/areaText/itemName"), "羽毛");
    const Color name = node(sale + "/areaText/itemName").get<Text>().getColor();
    EXPECT_GT(name.b, name.r);      // still the blue of its quality
    EXPECT_GT(name.grey().r, .35f); // bright enough for the dark panel behind it
}

TEST_F(Market, CellsComeOverFramesAndAStoppedBuildingIsTakenUpAgain) {
    receive(server::bagList{1, {stack(1, "item_ym", 7)}});
    open("DelegateSell");
    // The answer to a sale redraws the cells and stops the building in progress: the count no
    // longer grows.
    receive(server::marketMarketSell{});
    const int built = node(saleCells).childCount();
    wait(1);
    EXPECT_LT(built, 4);
    EXPECT_EQ(node(saleCells).childCount(), built);

    click(market + "/leftBtn/Auction");
    click(market + "/leftBtn/DelegateSell");
    // Coming back to the tab resumes the building, and 3.2 seconds are enough for all 90 cells.
    wait(3.2);
    EXPECT_EQ(node(saleCells).childCount(), 90);
    EXPECT_TRUE(find(saleCells + "/90"));
    sellFor3(1);
    click(market + "/Close");
    open("DelegateSell");
    click(market + "/Close");
    // Closing in the middle of building must also stop it, or cells would appear in a closed
    // window.
    wait(1);
    EXPECT_EQ(node(saleCells).childCount(), 0);
}

TEST_F(Market, AButtonBackInItsPoolSelectsNothing) {
    receive(server::bagList{1, {stack(1, "item_ym", 7)}});
    open("DelegateSell");
    wait(1);
    // The reference is taken while the cell still has its button, as no path leads to it once it
    // is in the pool.
    const Ref<Node> parked = node(saleCells + "/1/Button(Clone)");
    receive(server::bagList{1, {}});
    receive(server::marketMarketSell{});
    // Clicks the node directly. It must have lost its old handler, or it would select an item that
    // has left the bag.
    Input::simulateClick(*parked);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(text(sale + "/areaText/itemName"), "");
}

TEST_F(Market, OwnListingsAreTakenDownAfterAskingAndRetrievedWithout) {
    open("DelegateSelling");
    receive(server::marketSelfSellInfo{std::vector(9, offer("equip_1_1_60", 50))});
    EXPECT_EQ(text(listing(ownListings, 1) + "/level"), "LV.60");
    const std::size_t parked = PoolManager::count(TYPE_GRID);
    receive(server::marketSelfSellInfo{
        {offer("item_dhd", 3, 2), offer("item_unheardOf", 9), offer("item_ym", 1)}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unheardOf")));
    // Nine rows shrink to two, since the unknown item takes none, so seven grids return to the
    // pool.
    EXPECT_EQ(PoolManager::count(TYPE_GRID), parked + 7);
    // This row showed "LV.60" before, so a reused row must clear its level.
    EXPECT_EQ(text(listing(ownListings, 1) + "/level"), "");
    EXPECT_EQ(text(listing(ownListings, 2) + "/residueTime"), "<color=#FF0000FF>00:00:00</color>");
    // The total counts the unknown item as well: three, though two are shown.
    EXPECT_EQ(text(ownListings + "/goodsNum"), "物品数量：3/20");

    // Row 2 has run out, so its item is fetched at once. Row 1 still has time left, so its request
    // waits for the confirmation.
    click(listing(ownListings, 2) + "/getBack");
    click(listing(ownListings, 1) + "/getBack");
    EXPECT_THAT(sent(), ElementsAre(request::marketRegain{"m_item_ym"}));
    click(question + "/confirm");
    EXPECT_THAT(sent(), ElementsAre(request::marketRegain{"m_item_dhd"}));
    wait(2.2);
    // The three seconds have run down by now, and the button's caption changes without a new
    // reply.
    EXPECT_EQ(text(listing(ownListings, 1) + "/getBack"), "取回");
}

} // namespace
} // namespace jade
