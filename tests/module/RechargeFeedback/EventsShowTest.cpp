#include "component/Widgets.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/recharge/RechargePanel.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";

/// The hosted pages against the practice server, with every event open.
class HostedPagesInPlay : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        console("events all");
        click("**/wonderfulActivities");
        settle();
    }
    void topUp30() {
        RechargePanel::onRechargeByPrice(30);
        settle();
    }
    void openPage(const std::string& id) {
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
    click(window + "/InvestmentPlan/InvestAward");
    settle();
    EXPECT_FALSE(node(window + "/InvestmentPlan/InvestAward").get<Button>().interactable)
        << "one day, one bag";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, TheGodOfWealthPaysWithinItsRangeOnTheCounter) {
    topUp30();
    openPage("godOfWealth");
    const std::int64_t before = PlayerManager::player().gold;
    click(window + "/WealthGod/Consume");
    settle();
    wait(4.2);
    settle();
    std::string won;
    for (int digit = 5; digit >= 1; --digit)
        won += text(window + "/WealthGod/rollNumber/num" + std::to_string(digit));
    EXPECT_GE(std::stoi(won), 108);
    EXPECT_LE(std::stoi(won), 188);
    EXPECT_EQ(PlayerManager::player().gold, before - 100 + std::stoi(won));
    EXPECT_EQ(text(window + "/WealthGod/txtChargeCondition"), "本次喜迎财神需充值：>=2000");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, ACollectionTierIsClaimedOnceReached) {
    console("item item_ym 150");
    openPage("collectYM");
    const std::string tier = window + "/HarvestRank/ScrollRank/Content/#5";
    EXPECT_EQ(text(window + "/progress"), "已经获得:150羽毛");
    reveal(tier + "/Receive");
    click(tier + "/Receive");
    settle();
    EXPECT_EQ(text(tier + "/stateTxt"), "已领取");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, TheMysteryShopSellsAndRefreshes) {
    topUp30();
    openPage("mysteryShop");
    EXPECT_EQ(MysteriousShop::instance().cells(), 6u);
    const std::string goods = window + "/MysteriousShop/panelBg/itemContainer/Viewport/Content/";
    std::string cheapest;
    for (Node* cell : node(goods).children())
        if (cell->GetActive() && text(goods + cell->name() + "/newNumText").size() <= 3 &&
            image(goods + cell->name() + "/imgIcon2") == "UI/Common/gold")
            cheapest = goods + cell->name();
    if (!cheapest.empty()) {
        click(cheapest + "/small_red_btn");
        settle();
        EXPECT_TRUE(node(cheapest + "/small_red_btn").get<Image>().grey);
    }
    const std::int64_t before = PlayerManager::player().gold;
    click(window + "/MysteriousShop/panelBg/refreshBtn");
    settle();
    EXPECT_EQ(PlayerManager::player().gold, before - 200);
    EXPECT_EQ(MysteriousShop::instance().cells(), 6u);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, AnOverrideWithTheWindowClosedRebuildsTheMenuAndOpensNothing) {
    click(window + "/Close");
    settle();
    console("override");
    settle();
    EXPECT_FALSE(shown(window));
    EXPECT_EQ(text(menu + "/totalCharge/label"), "累计充值·第1版");
    const auto cells = node(menu).children();
    const auto first = std::ranges::find_if(cells, [](Node* cell) { return cell->GetActive(); });
    ASSERT_NE(first, cells.end());
    EXPECT_EQ((*first)->name(), "totalCharge") << "first in the menu";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(HostedPagesInPlay, EveryPageIsAnswered) {
    for (const auto& [id, row] : excel::marketAct::Mgr) openPage(id);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

} // namespace
} // namespace jade
