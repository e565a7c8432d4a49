/*
 * The shop page inside the activities window is driven by hand-made offers: the set-up walks to
 * the page, and the tests then read its cells, texts and requests. A new offer replaces the cells
 * and restarts the countdown. Leaving the page or closing the window empties it.
 */
#include "module/shenmihshandian/MysteriousShop.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/ui/Text.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "support/InWorld.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
// Built from window at start-up, in order of declaration, as page and goods are; placed above it,
// this would read a string not yet constructed.
const std::string menu = window + "/menu/Content";
const std::string page = window + "/MysteriousShop";
const std::string goods = page + "/panelBg/itemContainer/Viewport/Content";

server::marketActMgrOpenList openList(const std::vector<std::string>& ids) {
    server::marketActMgrOpenList list;
    for (const std::string& id : ids) list.list.push_back({.actId = id, .isNew = 0});
    return list;
}

using Good = server::mysteryShopInfo::ShopRecordEntry;

// The second number of a good picks its row in the table, and a 1 at the end marks it as sold. The
// remaining time is fixed at 90061 seconds, 86400 + 3600 + 60 + 1, which shows as one day, one
// hour and one minute, the odd second dropped.
server::mysteryShopInfo offer(std::int64_t updateSec, std::vector<Good> list) {
    return {.updateSec = updateSec, .remainSec = 90061, .shopRecord = std::move(list)};
}

class MysteryShop : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        // The list is given twice: once before the entrance is clicked, and again with the window
        // open, before its menu is used.
        receive(openList({"mysteryShop", "totalCharge"}));
        click("**/wonderfulActivities");
        receive(openList({"mysteryShop", "totalCharge"}));
        click(menu + "/mysteryShop");
        // Reading sent() also clears it, so the tests start with no request left over.
        EXPECT_THAT(sent(), Contains(request::mysteryShopInfo{}));
    }
    std::string cell(int number) { return goods + "/#" + std::to_string(number); }
    // Asks the shop itself and not the node tree, so the count can be taken while the window is
    // closed too.
    std::size_t cells() { return MysteriousShop::instance().cells(); }
};

TEST_F(MysteryShop, DiscountsAreWholePercentsInTenths) {
    // The new price as a percentage of the old is rounded up and shown in tenths: 175 of 200 is
    // 87.5, so 88 and "8.8". The last pair tells this from rounding to the nearest: 1 of 300 is
    // 0.33 percent, which would give 0.
    const std::pair<std::pair<int, int>, std::string> cases[] = {{{175, 200}, "8.8"},
                                                                 {{130, 150}, "8.7"},
                                                                 {{17600, 30000}, "5.9"},
                                                                 {{200, 200}, "10"},
                                                                 {{1, 300}, "0.1"}};
    for (const auto& [prices, shown] : cases) EXPECT_EQ(discountOf(prices.first, prices.second), shown);
}

TEST_F(MysteryShop, TheOfferShowsPricesMarksAndWhatIsSold) {
    EXPECT_FALSE(shown(window + "/rule")) << "the shop takes the whole page";
    EXPECT_EQ(text(page + "/panelBg/consumeGold"), "消耗200元宝刷新");
    receive(offer(3725, {{1, 1, 0}, {2, 405, 0}, {3, 12, 1}}));
    EXPECT_EQ(cells(), 3u);
    EXPECT_EQ(text(cell(1) + "/originalNumText"), "200");
    // The line through an old price strikes that price alone, of three digits or of four.
    for (const int number : {1, 2}) {
        const Node& price = node(cell(number) + "/originalNumText");
        // Has to end the test on failure, because front() below needs a child to return.
        ASSERT_EQ(price.childCount(), 1) << number;
        const float struck = price.children().front()->worldRect().size().x;
        EXPECT_NEAR(struck, price.get<Text>().preferredWidth(), 6) << number;
    }
    EXPECT_EQ(text(cell(1) + "/newNumText"), "175");
    EXPECT_EQ(text(cell(1) + "/mark/numText"), "8.8折");
    EXPECT_EQ(image(cell(1) + "/imgIcon2"), "UI/Common/gold");
    EXPECT_FALSE(shown(cell(2) + "/mark")) << "no discount between two currencies";
    EXPECT_EQ(image(cell(2) + "/imgIcon1"), "UI/Common/gold");
    EXPECT_EQ(image(cell(2) + "/imgIcon2"), "UI/Common/bindMoney");
    EXPECT_EQ(text(page + "/panelBg/surplusTime"), "剩余时间：1天1时1分");

    sent();
    click(cell(1) + "/small_red_btn");
    EXPECT_THAT(sent(), ElementsAre(request::mysteryShopBuy{1}));
    EXPECT_TRUE(node(cell(3) + "/small_red_btn").get<Image>().grey);
    click(cell(3) + "/small_red_btn");
    EXPECT_THAT(sent(), IsEmpty()) << "a good that is sold";
    click(page + "/panelBg/refreshBtn");
    EXPECT_THAT(sent(), ElementsAre(request::mysteryShopUpdate{}));

    // Kept across the next offers to look at the slot after its cell is gone. Slots are given back
    // for reuse, so one that stayed grey would make an unsold good look sold later.
    Node& soldSlot = *node(cell(3) + "/gridContainer").children().front();
    receive(offer(3725, {{1, 1, 0}, {2, 9999, 0}}));
    EXPECT_EQ(cells(), 1u) << "a shorter offer, and a good that the table lacks";
    EXPECT_EQ(errors().size(), 0u);
    click(menu + "/totalCharge");
    EXPECT_EQ(cells(), 0u);
    EXPECT_FALSE(soldSlot.get<Image>().grey) << "its slot went back in its usual look";
}

TEST_F(MysteryShop, TheCountdownRunsOnServerTimeAndAsksOnceAtTheRenewal) {
    receive(offer(3725, {{1, 1, 0}}));
    // 3725 is 3600 + 2 * 60 + 5.
    EXPECT_EQ(text(page + "/panelBg/refreshTime"), "<color=#01f439>1时2分5秒</color>后刷新");
    wait(1);
    EXPECT_EQ(text(page + "/panelBg/refreshTime"), "<color=#01f439>1时2分4秒</color>后刷新");

    receive(offer(2, {{1, 1, 0}}));
    // Just past the two seconds, so the countdown has run out and asked once. The next answer,
    // with 0 seconds, must not set off another request, or client and server would go round in
    // circles.
    wait(2.05);
    EXPECT_THAT(sent(), ElementsAre(request::mysteryShopInfo{}));
    receive(offer(0, {{1, 1, 0}}));
    wait(3);
    EXPECT_THAT(sent(), IsEmpty()) << "one question, whatever the answer";
    EXPECT_EQ(text(page + "/panelBg/refreshTime"), "<color=#01f439>0时0分0秒</color>后刷新");
    receive(offer(7200, {{1, 1, 0}}));
    EXPECT_EQ(text(page + "/panelBg/refreshTime"), "<color=#01f439>2时0分0秒</color>后刷新");
    EXPECT_FALSE(MysteriousShop::instance().lock());

    // Closing gives up the cells but not the choice of page, so an offer that comes later fills it
    // again.
    click(window + "/Close");
    EXPECT_EQ(cells(), 0u);
    receive(offer(7200, {{1, 1, 0}}));
    EXPECT_EQ(cells(), 1u) << "the shop stays the chosen page while the window is closed";
}

} // namespace
} // namespace jade
