/*
 * Checks three small pages of the events window: the daily top-up gift, the investment plan and
 * the super boss. `SetUp` sends the event list twice, since the first only builds the menu and the
 * second opens the first page, here the gift. Each test then feeds replies for one page and checks
 * which look its button takes, what a press sends and which items fill its slots.
 */
#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "support/InWorld.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";
const std::string gift = window + "/PayAward";
const std::string invest = window + "/InvestmentPlan";
const std::string boss = window + "/SuperBoss";

server::marketActMgrOpenList openList(const std::vector<std::string>& ids) {
    server::marketActMgrOpenList list;
    for (const std::string& id : ids) list.list.push_back({.actId = id, .isNew = 0});
    return list;
}

/// The three small pages, with the window open on the first.
class DailyPages : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        receive(openList({"chargeGift", "invest", "superBoss"}));
        click("**/wonderfulActivities");
        receive(openList({"chargeGift", "invest", "superBoss"}));
        // The gift stands first in the menu, so its data is asked for without a click.
        EXPECT_THAT(sent(), Contains(request::chargeGiftActInfo{}));
    }
    /// The items of the slots under a node, in their order.
    std::vector<std::string> items(const std::string& path) {
        std::vector<std::string> ids;
        // Children without a `Grid`, or whose grid holds no item, are skipped. An empty result can
        // therefore also mean empty slots, which is why the child count is checked where it
        // matters.
        for (Node* slot : node(path).children())
            if (const Grid* grid = slot->getComponent<Grid>(); grid && grid->data())
                ids.push_back(grid->data()->id);
        return ids;
    }
    // `charged` less `taken` is what can still be claimed: (2, 1) leaves one, (1, 1) none. With
    // (0, 0) there is nothing to claim and the page asks for a top-up.
    server::chargeGiftActInfo giftInfo(int charged, int taken, int day = 1) {
        server::chargeGiftActInfo info{.remainSec = 600, .calculated = 0, .dayIdx = day};
        info.list.push_back({.index = 1, .charge_num = charged, .taken_num = taken});
        return info;
    }
};

TEST_F(DailyPages, TheDailyGiftTopsUpClaimsOrRestsAsTheServerCounts) {
    EXPECT_FALSE(shown(gift + "/PayAward")) << "hidden until the data comes";
    EXPECT_EQ(text(gift + "/payTotal"), "328");

    // A reply without any entry gets the same top-up look as one that counts no charges.
    receive(server::chargeGiftActInfo{.remainSec = 600, .calculated = 0, .dayIdx = 1});
    EXPECT_TRUE(shown(gift + "/PayAward/pay"));
    EXPECT_FALSE(shown(gift + "/PayAward/getAward"));
    const std::vector<std::string> dayOne = items(gift + "/itemList/Viewport/Content");
    EXPECT_THAT(dayOne, ElementsAre("item_ym", "item_xunbaoyaoshi", "item_M_bars"));

    receive(giftInfo(2, 1));
    EXPECT_TRUE(shown(gift + "/PayAward/getAward"));
    sent();
    click(gift + "/PayAward");
    EXPECT_THAT(sent(), ElementsAre(request::chargeGiftTakeReward{2}));
    EXPECT_EQ(items(gift + "/itemList/Viewport/Content").size(), 3u) << "a second info replaces the slots";

    // Everything charged for was taken: the claim look stays, but grey, and a press sends nothing.
    receive(giftInfo(1, 1));
    EXPECT_TRUE(shown(gift + "/PayAward/getAward"));
    EXPECT_TRUE(node(gift + "/PayAward").get<Image>().grey);
    click(gift + "/PayAward");
    EXPECT_THAT(sent(), IsEmpty());

    // Nothing was charged, so the same button now leads to topping up, and the events window
    // closes.
    receive(giftInfo(0, 0));
    click(gift + "/PayAward");
    EXPECT_FALSE(shown(window)) << "the top-up look sends the player to top up";
}

TEST_F(DailyPages, TheDailyGiftShowsTheBagOfTheDayAndTheLastPastTheList) {
    // Returns the item ids, not a number. Each call gives its own list, so two days can be
    // compared in one line whichever argument is evaluated first.
    const auto countOf = [this](int day) {
        receive(giftInfo(0, 0, day));
        return items(gift + "/itemList/Viewport/Content");
    };
    // Each day of the week brings another prize; past the list the last six days come round again.
    EXPECT_NE(countOf(1), countOf(2));
    EXPECT_EQ(countOf(30), countOf(24));
    // Day 23 lies seven days before day 30. This tells a cycle of six days from a weekly one.
    EXPECT_NE(countOf(30), countOf(23));
    EXPECT_EQ(countOf(200), countOf(28));
    EXPECT_NE(countOf(1).size(), 0u);
    EXPECT_THAT(countOf(0), IsEmpty()) << "no bag for a day before the first";
    // The last reply was for day 0. Its slots must be gone, not merely empty, which `items` alone
    // could not tell.
    EXPECT_EQ(node(gift + "/itemList/Viewport/Content").childCount(), 0u);
}

TEST_F(DailyPages, ThePlanIsBoughtWithATopUpAndClaimedADayAtATime) {
    click(menu + "/invest");
    EXPECT_THAT(sent(), ElementsAre(request::investInfo{}));
    // `canTake` at 0 means the plan is not bought yet, so the button offers the purchase and a
    // press sends the top-up order.
    receive(server::investInfo{.remainDay = 7, .remainSec = 60, .hasTake = 0, .canTake = 0});
    EXPECT_TRUE(shown(invest + "/InvestAward/invest"));
    EXPECT_FALSE(shown(invest + "/InvestAward/getAward"));
    EXPECT_EQ(text(invest + "/State"), "剩余时间：0天0时1分");
    click(invest + "/InvestAward");
    EXPECT_THAT(sent(), ElementsAre(request::chargeRe{"charge_30"}));

    // The plan runs 7 days. With 5 left, 2 have passed, and `hasTake` says 2 were taken, so the
    // button is locked.
    receive(server::investInfo{.remainDay = 5, .remainSec = 90000, .hasTake = 2, .canTake = 1});
    EXPECT_TRUE(shown(invest + "/InvestAward/getAward"));
    EXPECT_FALSE(node(invest + "/InvestAward").get<Button>().interactable) << "two days passed, two taken";
    // With 4 days left, 3 have passed and 2 were taken, so one claim is open.
    receive(server::investInfo{.remainDay = 4, .remainSec = 30, .hasTake = 2, .canTake = 1});
    click(invest + "/InvestAward");
    EXPECT_THAT(sent(), ElementsAre(request::investTake{}));
    EXPECT_FALSE(items(invest + "/itemList/Viewport/Content").empty());

    // The last reply left 30 seconds. Waiting 45 runs past the end, and the time must stop at zero
    // instead of going below it.
    wait(45);
    EXPECT_EQ(text(invest + "/State"), "剩余时间：0天0时0分");
    receive(server::investInfo{.remainDay = 4, .remainSec = 120, .hasTake = 2, .canTake = 1});
    // Leaving the page stops its countdown. Had it run on, 120 less 61 seconds would read 0
    // minutes instead of 2.
    click(menu + "/superBoss");
    wait(61);
    EXPECT_EQ(text(invest + "/State"), "剩余时间：0天0时2分") << "no countdown off its page";
}

TEST_F(DailyPages, TheSuperBossShowsTheDaysPrizesOnGildedSlotsThatGoBackPlain) {
    click(menu + "/superBoss");
    EXPECT_THAT(sent(), ElementsAre(request::superBossQuery{}));
    receive(server::superBossQuery{.day = 2});
    EXPECT_THAT(items(boss + "/Award"), ElementsAre("item_zbsjj", "item_zbsjj", "item_zbsjj"));
    // The slot is reached through its own name, taken from the first child, so the check does not
    // rely on how slots are named.
    EXPECT_EQ(image(boss + "/Award/" + node(boss + "/Award").children().front()->name()),
              "UI/FirstCharge/ItemGrid");
    EXPECT_FALSE(shown(window + "/rule"));
    click(boss + "/charge");
    EXPECT_THAT(sent(), ElementsAre(request::superBossGo{}));

    receive(server::superBossQuery{.day = 9});
    EXPECT_THAT(items(boss + "/Award"), IsEmpty()) << "a day without a row shows nothing";
}

TEST_F(DailyPages, TheSuperBossBannerLeavesTheSameEdgeOfItsStripBareAtBothEnds) {
    // The strip's end ornaments would peek out beside a banner that stops short of one end only.
    click(menu + "/superBoss");
    receive(server::superBossQuery{.day = 1});
    frame();
    // Both must be visible before their edges are compared; the positions of hidden nodes would
    // say nothing about what the player sees.
    ASSERT_TRUE(shown(window + "/banner") && shown(window + "/frame1"));
    const Rect banner = node(window + "/banner").worldRect(), strip = node(window + "/frame1").worldRect();
    // The gap on the left must equal the gap on the right within one unit. The next check keeps
    // both small, since a centred but much too short banner would also pass this one.
    EXPECT_NEAR(banner.min.x - strip.min.x, strip.max.x - banner.max.x, 1);
    EXPECT_LT(banner.min.x - strip.min.x, 10);
}

} // namespace
} // namespace jade
