/*
 * Plays the hosted event pages against the practice server, so the replies come from its rules and
 * not from the test. `SetUp` opens every event through the console before the window is shown.
 * Actions that send a request are followed by `settle`, because the texts, the gold and the
 * buttons are only worth reading once the answer has arrived. Most tests end by checking that no
 * error was logged on the way.
 */
#include "component/Widgets.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/recharge/RechargePanel.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";

/// The hosted pages against the practice server, with every event open.
class HostedPagesInPlay : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        // The events must be open before the click below asks for the list, or the menu would lack
        // cells that `openPage` needs.
        console("events all");
        click("**/wonderfulActivities");
        settle();
    }
    // Tops up directly, without going through the recharge window.
    void topUp30() {
        RechargePanel::onRechargeByPrice(30);
        settle();
    }
    void openPage(const std::string& id) {
        // The menu has a cell for every event, so the wanted one is brought into view before it is
        // clicked.
        reveal(menu + "/" + id);
        click(menu + "/" + id);
        settle();
    }
};

TEST_F(HostedPagesInPlay, ThePlanBoughtWithTheTopUpGivesItsFirstDay) {
    openPage("invest");
    EXPECT_TRUE(shown(window + "/InvestmentPlan/InvestAward/invest"));
    click(window + "/InvestmentPlan/InvestAward"); // the ¥30 top-up
    settle();
    EXPECT_TRUE(shown(window + "/InvestmentPlan/InvestAward/getAward"));
    // The first press bought the plan and changed the button's look; this one claims the first
    // day's bag, after which the button is locked.
    click(window + "/InvestmentPlan/InvestAward");
    settle();
    EXPECT_FALSE(node(window + "/InvestmentPlan/InvestAward").get<Button>().interactable)
        << "one day, one bag";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, TheGodOfWealthPaysWithinItsRangeOnTheCounter) {
    topUp30();
    openPage("godOfWealth");
    // Read after the top-up has settled, so that only the cost and the prize lie between the two
    // readings.
    const std::int64_t before = PlayerManager::player().gold;
    click(window + "/WealthGod/Consume");
    settle();
    // The counter rolls to its result; its digits are read after it has had time to come to rest.
    wait(4.2);
    settle();
    std::string won;
    // `num5` is the leading digit, so counting down builds the number in reading order. Leading
    // zeros do no harm: "00150" becomes 150.
    for (int digit = 5; digit >= 1; --digit)
        won += text(window + "/WealthGod/rollNumber/num" + std::to_string(digit));
    EXPECT_GE(std::stoi(won), 108);
    EXPECT_LE(std::stoi(won), 188);
    // A turn costs 100, so a prize of 150 leaves the player 50 richer.
    EXPECT_EQ(PlayerManager::player().gold, before - 100 + std::stoi(won));
    EXPECT_EQ(text(window + "/WealthGod/txtChargeCondition"), "本次喜迎财神需充值：>=2000");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, ACollectionTierIsClaimedOnceReached) {
    console("item item_ym 150");
    openPage("collectYM");
    // Rows are named by position; the fifth is the one that 150 feathers reach.
    const std::string tier = window + "/HarvestRank/ScrollRank/Content/#5";
    EXPECT_EQ(text(window + "/progress"), "已经获得:150羽毛");
    reveal(tier + "/Receive");
    click(tier + "/Receive");
    settle();
    EXPECT_EQ(text(tier + "/stateTxt"), "已领取");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, TheMysteryShopSellsAndRefreshes) {
    RechargePanel::onRechargeByPrice(648); // gold for any good sold for gold
    settle();
    openPage("mysteryShop");
    EXPECT_EQ(MysteriousShop::instance().cells(), 6u);
    const std::string goods = window + "/MysteriousShop/panelBg/itemContainer/Viewport/Content/#";
    // Looks for the first good priced in gold, because the purchase is checked against the
    // player's gold. The search ends at the sixth good at the latest.
    int forGold = 1;
    while (forGold < 6 && image(goods + std::to_string(forGold) + "/imgIcon2") != "UI/Common/gold") ++forGold;
    const std::string good = goods + std::to_string(forGold);
    // The price is read before the purchase, as the goods differ from one run to the next.
    const std::int64_t price = std::stoll(text(good + "/newNumText"));
    std::int64_t before = PlayerManager::player().gold;
    click(good + "/small_red_btn");
    settle();
    EXPECT_TRUE(node(good + "/small_red_btn").get<Image>().grey);
    EXPECT_EQ(PlayerManager::player().gold, before - price);

    // Read again after the purchase, so that the 200 for the refresh is measured alone.
    before = PlayerManager::player().gold;
    click(window + "/MysteriousShop/panelBg/refreshBtn");
    settle();
    EXPECT_EQ(PlayerManager::player().gold, before - 200);
    EXPECT_EQ(MysteriousShop::instance().cells(), 6u);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, EveryRankedPlayerReachesWhatTheRulesAskOfTheirPlace) {
    topUp30(); // far below what any place asks
    // Pairs each ranking page with the table that gives, for each place, the least amount needed
    // to hold it.
    const std::pair<std::string, const Table<int, TopRankRow>*> rankings[] = {
        {"chargeRank", &excel::marketAct::ChargeRank},
        {"consumeRank", &excel::marketAct::ConsumeRank},
        {"digsRank", &excel::marketAct::DigsRank}};
    for (const auto& [id, places] : rankings) {
        openPage(id);
        int ranked = 0;
        for (const auto& [place, row] : *places) {
            const std::string cost = text(fmt::format("{}/ranks/Content/{}/cost", window, place));
            // A place that nobody holds shows no amount and is skipped; `ranked` then makes sure
            // that not all of them were.
            if (cost.empty()) continue;
            // The amount stands among words, as in "充值300000元宝". The text is cut at its first
            // digit, and `stoll` stops at the first character after the number, giving 300000.
            ++ranked;
            EXPECT_GE(std::stoll(cost.substr(cost.find_first_of("0123456789"))), row->base_num)
                << id << " " << place << ": " << cost;
        }
        EXPECT_GT(ranked, 0) << id << ": some regulars have reached a place";
        EXPECT_EQ(text(window + "/myRank/rank"), "我的排名：<color=#00ff00>未上榜</color>") << id;
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, TheLuckyWheelSpinsOnceAndThenTenTimes) {
    RechargePanel::onRechargeByPrice(648); // "幸" tokens
    settle();
    openPage("mysteryShop");
    // Each refresh costs 200 gold, so 100 of them spend 20000, which brings the ten "运" tokens
    // expected below.
    for (int refresh = 0; refresh < 100; ++refresh) { // 20000 gold spent, for the "运" tokens
        click(window + "/MysteriousShop/panelBg/refreshBtn");
        settle();
    }
    openPage("luckyTurnTable");
    const std::string wheel = window + "/LuckyWheel";
    EXPECT_EQ(text(wheel + "/describe1"), "“幸”数量：32       “运”数量：10");
    click(wheel + "/StartLottery");
    wait(2.5);
    settle();
    EXPECT_EQ(text(wheel + "/describe1"), "“幸”数量：31       “运”数量：9");
    const std::string better = "topLayer/SpeedyEquipPanel(Clone)/Close"; // a prize that is worth wearing
    // The prize is drawn by chance, so this panel may or may not appear. When it does, it is
    // closed before the next clicks.
    if (shown(better)) click(better);
    // This button only chooses ten draws at once; `StartLottery` is what spins.
    click(wheel + "/TenLottery");
    click(wheel + "/CancelAnimationimg"); // and watch it spin
    click(wheel + "/StartLottery");
    EXPECT_THAT(toasts(), ElementsAre("暂不满足十连抽条件！")) << "nine tokens are not ten";
    openPage("mysteryShop"); // a token more
    // Ten refreshes spend 2000 gold, which brings one more "运" token: 9 and 1 make the ten
    // required.
    for (int refresh = 0; refresh < 10; ++refresh) {
        click(window + "/MysteriousShop/panelBg/refreshBtn");
        settle();
    }
    openPage("luckyTurnTable");
    if (shown(better)) click(better);
    click(wheel + "/TenLottery");
    click(wheel + "/StartLottery");
    wait(2.5);
    settle();
    // Each draw takes one token of both kinds. After one and then ten draws, 32 comes down to 21
    // and 10 + 1 - 11 leaves 0.
    EXPECT_EQ(text(wheel + "/describe1"), "“幸”数量：21       “运”数量：0");
    EXPECT_EQ(node(wheel + "/Record/Viewport/Content").childCount(), 12u)
        << "eleven draws, and the hidden row";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, AnOverrideWithTheWindowClosedRebuildsTheMenuAndOpensNothing) {
    click(window + "/Close");
    settle();
    console("override");
    settle();
    EXPECT_FALSE(shown(window));
    // The label is read in the hidden window; its new wording shows that the menu was built again
    // from the overriding table.
    EXPECT_EQ(text(menu + "/totalCharge/label"), "累计充值·第1版");
    const auto cells = node(menu).children();
    // The menu also holds a hidden cell that belongs to no event, so the first active child is
    // looked for.
    const auto first = std::ranges::find_if(cells, [](Node* cell) { return cell->GetActive(); });
    ASSERT_NE(first, cells.end());
    EXPECT_EQ((*first)->name(), "totalCharge") << "first in the menu";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, EveryPageIsAnswered) {
    // Goes through the event table itself, so an event added there is covered without a change
    // here. The check on toasts catches pages that the server refuses without an error.
    for (const auto& [id, row] : excel::marketAct::Mgr) openPage(id);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

} // namespace
} // namespace jade
