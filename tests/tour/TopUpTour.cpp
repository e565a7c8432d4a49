/*
 * Walks the paid features from a role's first top-up to VIP gifts, month cards, special packs and
 * gift boxes. The tests buy by clicking, then compare what the window shows with what
 * PlayerManager, BagManager and ChargeModel hold. settle() follows most clicks, so that the checks
 * see the state after the purchase or gift. Several windows use one button for successive steps,
 * and its picture or its interactable flag tells which step has been reached.
 */
#include "component/Widgets.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/TopUpPaths.h"
#include "module/shop/TradeRoads.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

using namespace paths;

const std::string tips = "topLayer/ItemTipsPanel(Clone)/Bg";

/// A new role tops up for the first time and takes every gift that the top-up brings, all by real clicks.
TEST_F(Tour, TopUpGifts) {
    openAllFeatures();
    wait(1);
    click(firstTopUpButton);
    settle();
    EXPECT_TRUE(shown(firstTopUp + "/Charge"));
    EXPECT_FALSE(shown(firstTopUp + "/Get"));
    visit("first-top-up", firstTopUp);

    click(firstTopUp + "/Charge");
    EXPECT_FALSE(shown(firstTopUp));
    visit("top-up", topUp);
    click(products + "/#1/Buy");
    settle();
    EXPECT_EQ(PlayerManager::player().gold, 600);
    EXPECT_EQ(text(topUp + "/gold/goldText"), "600");
    EXPECT_EQ(image("mainUILayer/MainUI(Clone)/heroHead/vip/Image"), "UI/Vip/1");
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/**/czlc"));
    click(topUp + "/Close");

    // The same button is used throughout: it opens the first top-up's window until that gift is
    // taken, and the daily one from then on.
    click(firstTopUpButton);
    settle();
    EXPECT_TRUE(shown(firstTopUp + "/Get"));
    click(firstTopUp + "/Get");
    settle();
    EXPECT_FALSE(shown(firstTopUp));
    EXPECT_EQ(ChargeModel::getNum(), 1);
    EXPECT_EQ(image(firstTopUpButton), "UI/Icon/btnActivity/dailyPrepaid");
    const ItemPtr weapon = BagManager::getItemById("equip_1_1_82");
    // The pointer is asserted before use, as a missing weapon would otherwise be dereferenced in
    // the two checks that follow.
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->strengLv(), 7);
    EXPECT_EQ(weapon->equipData->stars, 7) << "a star for each level of the +7 that its invitation promises";

    click(firstTopUpButton);
    settle();
    EXPECT_TRUE(shown(dailyTopUp + "/Get"));
    visit("daily-top-up", dailyTopUp);
    click(dailyTopUp + "/Get");
    settle();
    // The text is compared with its colour markup, so a change of colour fails this as well as a
    // change of amount. Taking the first daily gift moves the target to 3000, which the second
    // product then reaches.
    EXPECT_EQ(text(dailyTopUp + "/txtTarget"), "<color=#F4CD88E7>3000</color>");
    click(dailyTopUp + "/Charge");
    click(products + "/#2/Buy");
    settle();
    click(topUp + "/Close");
    // The first top-up's gift put the special packs on sale, and a top-up of ¥30 buys the first of them,
    // whose window says so.
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnGet");
    click(packs + "/Close");
    click(firstTopUpButton);
    settle();
    EXPECT_TRUE(shown(dailyTopUp + "/Get"));
    click(dailyTopUp + "/Close");
}

TEST_F(Tour, Vip) {
    console("vip 4");
    click(vipBadge);
    settle();
    wait(0.2);
    visit("vip", vip);
    for (int page = 1; page <= 4; ++page) {
        // The tab is brought into view before it is clicked, since later ones may lie outside the
        // scroll area. Tabs count from 1, so page 3 must show "UI/Vip/3".
        reveal(vipTabs + "/#" + std::to_string(page) + "/Vip");
        click(vipTabs + "/#" + std::to_string(page) + "/Vip");
        settle();
        EXPECT_EQ(image(vip + "/VIPimg"), "UI/Vip/" + std::to_string(page));
    }
    // The loop ends on page 4, and Get takes the gift of the page on show, so page 1 is chosen
    // again. Taking its gift must clear its red dot and move the selection to tab 2.
    reveal(vipTabs + "/#1/Vip");
    click(vipTabs + "/#1/Vip");
    settle();
    click(vip + "/Get");
    settle();
    wait(0.1);
    EXPECT_EQ(text(vipTabs + "/#2/Vip/Text"), "VIP2");
    EXPECT_FALSE(shown(vipTabs + "/#1/Vip/imgRedDot"));
    EXPECT_TRUE(node(vipTabs + "/#2/Vip").get<Toggle>().isOn());
}

TEST_F(Tour, MonthCards) {
    openAllFeatures();
    for (const char* line : {"lv 20", "gold 20000"}) console(line);
    wait(3);
    const auto openCards = [this] {
        // The month card's icon is hidden while the bar is folded; clicking open when it is
        // already unfolded is avoided.
        if (!shown(activityBar + "/yueka")) click(activityBar + "/open");
        click(activityBar + "/yueka");
        settle();
    };
    openCards();
    const std::string bronze = monthCards + "/cards/card1";
    EXPECT_EQ(text(monthCards + "/txtLevel"), "当前月卡最高等级：未购买");
    // One button carries the card through three steps: the first click leaves 7 days on it, the
    // second brings up the daily label, and the third leaves the button disabled until the next
    // day.
    click(bronze + "/Btn");
    settle();
    EXPECT_EQ(text(monthCards + "/txtTime"), "剩余时间：7天");
    click(bronze + "/Btn");
    settle();
    EXPECT_TRUE(shown(bronze + "/dailyLabel"));
    click(bronze + "/Btn");
    settle();
    EXPECT_FALSE(node(bronze + "/Btn").get<Button>().interactable);
    // The next day's reward is there when the window opens again.
    console("day 2");
    wait(0.5);
    click(monthCards + "/Close");
    openCards();
    click(bronze + "/Btn");
    settle();
    wait(4);
    visit("month-cards", monthCards);
    EXPECT_FALSE(node(bronze + "/Btn").get<Button>().interactable);
    EXPECT_EQ(BagManager::getPropExistTotal("item_futou"), 80);
}

TEST_F(Tour, SpecialPacksAndOffers) {
    for (const char* line : {"offer 3600", "gold 5000"}) console(line);
    wait(0.5);
    if (!shown(packsButton)) click(activityBar + "/open");
    click(packsButton);
    settle();
    visit("special-packs", packs);
    click(packs + "/Btn");
    settle();
    // The 5000 gold from the console and 3000 from the pack make 8000. The offer bought below
    // costs 2970, which leaves 5030.
    EXPECT_EQ(PlayerManager::player().gold, 8000);
    click(packs + "/Close");
    click(packsButton);
    settle();
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnGet");
    click(packs + "/Btn");
    settle();
    EXPECT_FALSE(node(packs + "/Btn").get<Button>().interactable);
    click(packs + "/Close");

    console("lack item_ym");
    visit("resource-offer", offer);
    click(offer + "/openModule");
    settle();
    EXPECT_EQ(BagManager::getPropExistTotal("item_th_4"), 1);
    EXPECT_EQ(PlayerManager::player().gold, 8000 - 2970);
}

TEST_F(Tour, GiftBox) {
    console("item item_equip_szsj2");
    roads::openBag(*this);
    roads::clickItem(*this, "uiLayer/BackpackPanel1(Clone)", "item_equip_szsj2");
    click(tips + "/use");
    visit("gift-box", giftBox);
    const std::string second = giftBox + "/Scroll/Viewport/Content/#2";
    // The name is copied before the click, while the row is sure to be there: receiving spends the
    // only box.
    const std::string chosen = node(second).find<Text>("name").text();
    click(second + "/Receive");
    settle();
    EXPECT_EQ(BagManager::getPropExistTotal("item_equip_szsj2"), 0);
    EXPECT_FALSE(chosen.empty());
}

} // namespace
} // namespace jade
