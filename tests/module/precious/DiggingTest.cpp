/*
 * Tests the treasure digging window with its dig, warehouse and points shop pages, first against
 * hand-fed server messages and then against the practice server. A click on the HUD button asks
 * for the record, and the reply shows the window; dig replies then lay the won items out on the
 * top layer before they fly off. The fixtures build on each other: PointsShop reuses the opening
 * steps of Digging, while DiggingOnTheServer shares only the node paths. Sent requests are emptied
 * when read, so open() expects nothing else to be pending.
 */
#include "component/Grid.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "manager/PoolManager.h"
#include "module/precious/PreciousPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"

#include <fmt/format.h>

namespace jade {
namespace {

const std::string window = "uiLayer/Precious(Clone)";
const std::string digPage = window + "/page_precious";
const std::string hudButton = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/treasureHunt";

// The index also names the grid, so two calls with different indexes make separate stacks, as the
// key total of 2 + 5 = 7 needs.
BagGrid digKeys(std::int64_t index, std::int64_t cnt) {
    return {.grid = fmt::format("g{}", index), .id = "item_xunbaoyaoshi", .index = index, .cnt = cnt};
}

class Digging : public InWorld {
protected:
    // The click only sends the request; the window appears with the reply. The exact match on
    // sent() fails if an earlier request was left unread.
    void open(server::digsRecord record = {.groupIndex = 1, .score = 35, .freeTime = 0}) {
        click(hudButton);
        EXPECT_THAT(sent(), ElementsAre(request::digsRecord{}));
        receive(record);
    }
    // Returns the rows in display order, player and item text joined with their markup. Hidden
    // rows are skipped, since the list may hold rows that are not in use.
    std::vector<std::string> records(std::string_view list) {
        std::vector<std::string> lines;
        for (const Node* row : node(fmt::format("{}/{}/Content", digPage, list)).children())
            if (row->GetActive())
                lines.push_back(row->find<Text>("txtPlayer").text() + row->find<Text>("txtItem").text());
        return lines;
    }
    // Finds the won items by what they are, active direct children of the top layer with a Grid,
    // in child order, which is also the order in which they are laid out.
    std::vector<Grid*> resultSlots() {
        std::vector<Grid*> shownSlots;
        for (Node* child : node("topLayer").children())
            if (Grid* slot = child->getComponent<Grid>(); slot && child->GetActive())
                shownSlots.push_back(slot);
        return shownSlots;
    }
    /// In the units of the layer that the slots fly on.
    Grid& slotIn(std::string_view cell) { return *node(cell).getComponentsInChildren<Grid>().at(0); }
    // Both points are converted to the layer's own units before subtracting, so the result is an
    // offset from the middle cell ItemBg_7 that does not depend on the screen scale.
    Vec2 centreOf(const Grid& slot) {
        const Node& layer = node("topLayer");
        return layer.toLocal(slot.node().worldPosition()) -
               layer.toLocal(node(digPage + "/ItemBg_7").worldPosition());
    }
};

TEST_F(Digging, TheRecordReplyShowsCountersPricesPrizesAndBothListsNewestFirst) {
    receive(server::roleGold{4321});
    receive(server::bagList{.bagEnum = 1, .list = {digKeys(1, 2), digKeys(2, 5)}});
    open({.selfRecord = {"item_tjsp", "equip_1_1_105", "item_ym"},
          .serverRecord = {{"item_tjsp", "<color=#ff0000>乙</color>"}},
          .groupIndex = 2,
          .score = 35,
          .freeTime = 0});
    EXPECT_TRUE(shown(window));
    EXPECT_EQ(text(digPage + "/txtNumber1"), "4321");
    EXPECT_EQ(text(digPage + "/txtNumber2"), "35");
    EXPECT_EQ(text(digPage + "/keyNumber"), "7");
    EXPECT_EQ(node(digPage + "/ItemBg_1").get<Grid>().data()->id, "equip_1_1_107");
    EXPECT_EQ(node(digPage + "/ItemBg_7").get<Grid>().data()->id, "item_tjsp");
    EXPECT_EQ(node(digPage + "/ItemBg_12").get<Grid>().data()->id, "equip_3_3_108");

    const std::string me = "<color=#e7d206ff>我</color> <color=#A8A563FF>获得</color> ";
    // Each item's name is in its quality's colour.
    const auto mine = records("MyRecord");
    ASSERT_EQ(mine.size(), 3U);
    // The server sends the oldest win first and the list turns that round: item_ym, last in
    // selfRecord, is the top row, and item_tjsp, first there, is the third.
    EXPECT_EQ(mine[0], me + "<color=#0089FFff>羽毛</color>");
    EXPECT_EQ(mine[2], me + "<color=#FF8811ff>特戒碎片</color>");
    // Another player's name is shown as typed, never read as markup.
    EXPECT_THAT(records("AllRecord"), ElementsAre(HasSubstr(literal("<color=#ff0000>乙</color>"))));

    // An empty list keeps the one shown before; the counters and the prices follow the new reply.
    receive(server::digsRecord{.groupIndex = 2, .score = 36, .freeTime = 1});
    EXPECT_EQ(records("MyRecord"), mine);
    EXPECT_EQ(records("AllRecord").size(), 1U);
    EXPECT_EQ(text(digPage + "/txtNumber2"), "36");
}

TEST_F(Digging, OnlyAFreeTimeOfZeroMakesTheSingleDigFree) {
    // Zero is the only value tried that gives a free dig; the negative case guards against a test
    // such as "not above zero". The two larger digs keep their prices throughout.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "免费"}, {1, "花费200元宝"}, {-3, "花费200元宝"}};
    for (const auto& [freeTime, first] : cases) {
        open({.groupIndex = 1, .freeTime = freeTime});
        EXPECT_EQ(text(digPage + "/txtExpend1"), first) << freeTime;
        EXPECT_EQ(text(digPage + "/txtExpend2"), "花费1000元宝");
        EXPECT_EQ(text(digPage + "/txtExpend3"), "花费2000元宝");
        click(window + "/Close");
    }
}

TEST_F(Digging, ASecondTapWithinATenthOfASecondSendsNothing) {
    open();
    click(digPage + "/Seek3");
    click(digPage + "/Seek3");
    EXPECT_THAT(sent(), ElementsAre(request::digsDigs{3}));
    // 0.15 seconds lies just past the tenth of a second for which further taps are ignored,
    // whichever dig button they hit.
    wait(0.15);
    click(digPage + "/Seek1");
    EXPECT_THAT(sent(), ElementsAre(request::digsDigs{1}));

    // The guard stands still while the window is hidden.
    click(window + "/Close");
    wait(1);
    open();
    // The guard set by Seek1 had not run out when the window closed, and the second spent hidden
    // did not count. The tap is swallowed until another 0.15 seconds pass with the window showing.
    click(digPage + "/Seek2");
    EXPECT_THAT(sent(), IsEmpty());
    wait(0.15);
    click(digPage + "/Seek2");
    EXPECT_THAT(sent(), ElementsAre(request::digsDigs{2}));
}

TEST_F(Digging, WonItemsAreLaidOutAroundTheCentreAndFlyToTheWarehouseTab) {
    open();
    std::vector<server::WonItem> six(6, {.id = "item_experience_L", .bind = 1, .cnt = 1});
    receive(server::digsDigs{six});
    auto slots = resultSlots();
    ASSERT_EQ(slots.size(), 6U);
    // Rows hold five slots, 80 units apart, and each row is centred by itself: five run from -160
    // to 160, and the sixth sits alone at 0. Two rows lie 40 above and 40 below the middle.
    const Vec2 expected[] = {{-160, 40}, {-80, 40}, {0, 40}, {80, 40}, {160, 40}, {0, -40}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(centreOf(*slots[i]).x, expected[i].x, 0.5) << i;
        EXPECT_NEAR(centreOf(*slots[i]).y, expected[i].y, 0.5) << i;
    }

    // A second reply during the wait replaces the first and starts the wait again.
    wait(2);
    receive(server::digsDigs{{{.id = "item_tjsp", .bind = 0, .cnt = 2}}});
    slots = resultSlots();
    ASSERT_EQ(slots.size(), 1U);
    EXPECT_EQ(slots[0]->data()->id, "item_tjsp");
    EXPECT_NEAR(centreOf(*slots[0]).x, 0, 0.5);
    // 2.5 seconds after the second reply is 4.5 after the first, so a wait that had not been
    // restarted would already be over. One second later the slot is flying, and after another it
    // is gone.
    wait(2.5);
    EXPECT_NEAR(centreOf(*slots[0]).x, 0, 0.5) << "still waiting";
    wait(1);
    EXPECT_GT(distance(slots[0]->node().worldPosition(), node(digPage + "/ItemBg_7").worldPosition()), 1)
        << "in flight";
    wait(1);
    EXPECT_THAT(resultSlots(), IsEmpty());
}

TEST_F(Digging, AReplyWithNoItemsPlaysTheEffectAndGivesTheSlotsBackLater) {
    open();
    receive(server::digsDigs{});
    EXPECT_THAT(resultSlots(), IsEmpty());
    EXPECT_NE(node(digPage + "/ItemBg_7").find("10017"), nullptr);
    wait(3.9);
    // Ten slots return to the pool together between 3.9 and 4.1 seconds after the reply, although
    // none was ever shown. The count is taken just before, so only that return is measured.
    const std::size_t parked = PoolManager::count(TYPE_GRID);
    wait(0.2);
    EXPECT_EQ(PoolManager::count(TYPE_GRID), parked + 10);
}

TEST_F(Digging, TheExchangeButtonOpensTheShopPageAndTheHudButtonTheDigPage) {
    // A reply that was not asked for through the HUD button opens whichever page currPage holds.
    // The HUD button resets it, which is why open() lands on the dig page afterwards.
    PreciousPanel::instance().currPage = PreciousPanel::shop;
    receive(server::digsRecord{.groupIndex = 1});
    EXPECT_TRUE(shown(window + "/page_shop"));
    EXPECT_FALSE(shown(digPage));
    errors(); // The points shop is not there yet.
    click(window + "/Close");
    open();
    EXPECT_TRUE(shown(digPage));
    EXPECT_TRUE(node(window + "/Precious").get<Toggle>().isOn());
}

TEST_F(Digging, LoggingOutForgetsTheWins) {
    open({.selfRecord = {"item_tjsp"}, .groupIndex = 1});
    // Calls the clearing step directly instead of going through a logout.
    PreciousPanel::clearData();
    EXPECT_THAT(PreciousPanel::instance().myHistory(), IsEmpty());
}

BagGrid won(std::int64_t index, std::string id, std::int64_t cnt = 1) {
    return {.grid = fmt::format("w{}", index), .id = std::move(id), .index = index, .cnt = cnt};
}

const std::string warehouse = window + "/page_warehouse/PreciousWarehouse(Clone)";

// Bag number 3 is the warehouse in both the requests and the messages. The list is asked for on
// the first showing only; later updates change single slots.
TEST_F(Digging, TheWarehousePageAsksForItsListOnceAndFollowsItsChanges) {
    open();
    click(window + "/Warehouse");
    EXPECT_THAT(sent(), ElementsAre(request::bagList{3}));
    EXPECT_TRUE(shown(warehouse));
    EXPECT_FALSE(shown(digPage));

    receive(server::bagList{.bagEnum = 3, .list = {won(1, "item_experience_L", 4), won(2, "equip_2_1_105")}});
    // The number counts occupied slots, not items: stacks of 4 and 1 make 2.
    EXPECT_EQ(text(warehouse + "/num"), "2/110");
    EXPECT_EQ(slotIn(warehouse + "/gbRightbg/Grid/1").data()->cnt, 4);
    // Equipment of another class carries its mark.
    EXPECT_TRUE(shown(warehouse + "/gbRightbg/Grid/2/**/baptize"));

    // delList names slots. Slot 1 is emptied and nothing moves up, so the equipment is still
    // clicked in cell 2 further down.
    receive(server::bagUpdate{.bagEnum = 3, .delList = {1}});
    EXPECT_FALSE(shown(warehouse + "/gbRightbg/Grid/1/**/icon"));
    EXPECT_EQ(text(warehouse + "/num"), "1/110");

    click(warehouse + "/extract");
    click(warehouse + "/use");
    click(warehouse + "/sort");
    EXPECT_THAT(sent(),
                ElementsAre(request::bagPutallFromDigsStore{}, request::digsUseExp{}, request::bagSort{3}));
    click(warehouse + "/gbRightbg/Grid/2");
    click("topLayer/ItemTipsPanel(Clone)/**/preputto");
    EXPECT_THAT(sent(), ElementsAre(request::bagPutFromDigsStore{2}));

    // Shown again, it asks for nothing.
    click(window + "/Precious");
    click(window + "/Warehouse");
    EXPECT_THAT(sent(), IsEmpty());

    // A slot that the warehouse does not have is logged and left out.
    receive(server::bagUpdate{.bagEnum = 3, .updateList = {won(111, "item_tjsp")}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("slot 111")));
    // The total still rises from 1 to 2, because it counts the stacks held rather than the cells
    // drawn.
    EXPECT_EQ(text(warehouse + "/num"), "2/110");
}

const std::string shopPage = window + "/page_shop/PreciousShop(Clone)";

class PointsShop : public Digging {
protected:
    // The score reaches the shop through the record reply, so the window has to be opened before
    // the tab is clicked.
    void openShop(std::int64_t score) {
        open({.groupIndex = 1, .score = score});
        click(window + "/Shop");
    }
    /// The costs of the cells shown, in order, each with whether its button takes taps.
    std::vector<std::pair<std::string, bool>> offers() {
        std::vector<std::pair<std::string, bool>> shownOffers;
        for (const Node* cell : node(shopPage + "/Scroll/Content").children())
            if (cell->GetActive())
                shownOffers.emplace_back(cell->find<Text>("cost").text(),
                                         cell->find<Button>("buy").interactable);
        return shownOffers;
    }
};

// Green stands for an offer that can be taken, red for one that cannot; offers() pairs this text
// with whether the button is live.
std::string cost(std::string_view color, int score) {
    return fmt::format("消耗宝藏积分: <color=#{}>{}</color>", color, score);
}

TEST_F(PointsShop, AnExchangeNeedsTheScoreAndThePieceInTheBag) {
    // The pieces for the first two offers are in the bag, so at a score of 100 only the prices 50,
    // 100 and 200 decide between green and red.
    receive(server::bagList{.bagEnum = 1, .list = {won(1, "equip_1_1_74"), won(2, "equip_1_1_82")}});
    openShop(100);
    EXPECT_EQ(text(shopPage + "/pointValue"), "宝藏积分: 100");
    // The warrior's chain alone, in the order of the rows.
    const auto listed = offers();
    ASSERT_EQ(listed.size(), 7U);
    EXPECT_EQ(listed[0], std::pair(cost("00ff00", 50), true));
    EXPECT_EQ(listed[1], std::pair(cost("00ff00", 100), true)) << "a score equal to the price is enough";
    EXPECT_EQ(listed[2], std::pair(cost("ff0000", 200), false));

    // A greyed button is deaf; a live one sends the row's key at once.
    click(shopPage + "/Scroll/Content/#3/buy");
    EXPECT_THAT(sent(), IsEmpty());
    click(shopPage + "/Scroll/Content/#2/buy");
    EXPECT_THAT(sent(), ElementsAre(request::digsBuy{2}));

    // The reply redraws the list from the new score, and the counters of the dig page.
    receive(server::digsBuy{60});
    EXPECT_EQ(text(shopPage + "/pointValue"), "宝藏积分: 60");
    EXPECT_EQ(offers()[1], std::pair(cost("ff0000", 100), false));
    EXPECT_EQ(text(digPage + "/txtNumber2"), "60");

    // Without the piece the price is red, however much score there is.
    receive(server::bagUpdate{.bagEnum = 1, .delList = {1}});
    // A score of 5000 rules out the price as the reason, leaving only the piece just removed from
    // slot 1.
    receive(server::digsBuy{5000});
    EXPECT_EQ(offers()[0], std::pair(cost("ff0000", 50), false));
}

TEST_F(PointsShop, PlainRowsShowByTheirConditions) {
    openShop(1000);
    click(shopPage + "/exchangeTab4");
    const std::size_t before = offers().size();
    const auto names = texts(shopPage + "/Scroll/Content");
    EXPECT_THAT(names, Not(Contains(HasSubstr("攻城令")))) << "a condition of type 4";
    EXPECT_THAT(names, Not(Contains(HasSubstr("转生卷轴")))) << "a rebirth not reached";
    EXPECT_THAT(names, Contains("羽毛"));
    // A row that a level opens shows once the level is reached, in a cell of its own.
    reachLevel(70);
    click(window + "/Precious");
    click(window + "/Shop");
    // The comparison is with the count before level 70, so the check holds whatever number of rows
    // the tab showed at first.
    EXPECT_EQ(offers().size(), before + 7);
    EXPECT_TRUE(node(shopPage + "/exchangeTab4").get<Toggle>().isOn()) << "the tab is kept";
}

class DiggingOnTheServer : public OnPracticeServer {};

// The single dig is free and uses no key. The large one is ten digs: three take the keys and seven
// cost 200 gold each, leaving 5000 - 1400 = 3600. That makes 11 digs in all, and with them 11
// items and 11 points.
TEST_F(DiggingOnTheServer, TheDaysFirstDigIsFreeThenKeysThenGoldIntoTheTreasureWarehouse) {
    console("gold 5000");
    console("item item_xunbaoyaoshi 3");
    click(hudButton);
    settle();
    EXPECT_EQ(text(digPage + "/txtExpend1"), "免费");
    click(digPage + "/Seek1");
    settle();
    // Lets the tap guard of a tenth of a second run out; otherwise the second dig would not be
    // sent.
    wait(0.2);
    click(digPage + "/Seek3");
    settle();
    EXPECT_EQ(PlayerManager::player().gold, 5000 - 7 * 200);
    EXPECT_EQ(BagManager::getPropExistTotal("item_xunbaoyaoshi"), 0);
    ASSERT_NE(BagManager::getPreciousWarehouseDb(), nullptr);
    std::int64_t won = 0;
    // Adds up the stack sizes, since equal items may share a slot and the number of slots could be
    // below 11.
    for (const auto& [slot, stack] : *BagManager::getPreciousWarehouseDb()) won += stack->cnt;
    EXPECT_EQ(won, 11);
    EXPECT_EQ(PlayerManager::player().digsscore, 11);

    // The next record reply brings the wins newest first, the score, and the priced single dig.
    wait(5);
    click(window + "/Close");
    click(hudButton);
    settle();
    EXPECT_EQ(text(digPage + "/txtExpend1"), "花费200元宝");
    EXPECT_EQ(text(digPage + "/txtNumber2"), "11");
    // A row has two texts, the player and the item, so 11 wins give 22.
    EXPECT_EQ(texts(digPage + "/MyRecord/Content").size(), 22U);

    // Take one into the bag, then all the rest.
    click(window + "/Warehouse");
    settle();
    // The slot number is copied out before the item is taken, because the entry it comes from is
    // then removed from the map.
    const std::int64_t first = BagManager::getPreciousWarehouseDb()->begin()->first;
    click(fmt::format("{}/gbRightbg/Grid/{}", warehouse, first));
    click("topLayer/ItemTipsPanel(Clone)/**/preputto");
    settle();
    EXPECT_EQ(BagManager::getPreciousWarehouseDb()->count(first), 0U);
    click(warehouse + "/extract");
    settle();
    EXPECT_THAT(*BagManager::getPreciousWarehouseDb(), IsEmpty());
    EXPECT_EQ(text(warehouse + "/num"), "0/110");
}

TEST_F(DiggingOnTheServer, EachDigShowsItsWinsAndTheRecordThatFollowsIt) {
    console("gold 5000");
    click(hudButton);
    settle();
    click(digPage + "/Seek1");
    settle();
    // Applies the same filter as resultSlots(), which belongs to the other fixture and is not
    // available here.
    const auto shownResults = [this] {
        return std::ranges::count_if(node("topLayer").children(), [](const Node* child) {
            return child->GetActive() && child->getComponent<Grid>() != nullptr;
        });
    };
    EXPECT_EQ(shownResults(), 1);
    EXPECT_EQ(text(digPage + "/txtExpend1"), "花费200元宝");
    EXPECT_EQ(text(digPage + "/txtNumber2"), "1");
    // The record is up to date without reopening the window: one win makes two texts, and the
    // second dig below makes four.
    EXPECT_EQ(texts(digPage + "/MyRecord/Content").size(), 2U);
    EXPECT_THAT(texts(digPage + "/AllRecord/Content"), Contains(HasSubstr("甲")))
        << "beside the regulars' wins";

    // The free dig of the day has been used: the next single dig is paid for.
    wait(0.2);
    click(digPage + "/Seek1");
    settle();
    // Only the second dig was paid for: 5000 - 200 = 4800.
    EXPECT_EQ(text(digPage + "/txtNumber1"), "4800");
    EXPECT_EQ(texts(digPage + "/MyRecord/Content").size(), 4U);
}

} // namespace
} // namespace jade
