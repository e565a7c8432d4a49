/*
 * Follows the first top-up gift and the daily steps that take its place on the same button of the
 * activity bar. Each window is fed by two messages, one with the gift's contents and one with the
 * player's state, and the tests check what is drawn after each of them. Once gift 0 is among those
 * taken, the button changes its icon and asks for the daily steps instead. When all the steps are
 * claimed the button goes, until a new day brings it back.
 */
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/TopUpPaths.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using paths::dailyTopUp;
using paths::firstTopUp;

// Serves as the contents of whichever gift was asked for. The slot counts below rest on there
// being three items.
const server::rewardGiftBagInfo threeItems{
    .itemList = {{"item_ym", 10, 1}, {"item_dxfjh", 3, 1}, {"item_gjzs", 1}}};

class TopUpGifts : public InWorld {
protected:
    // The base runs first, so button switches raised while it sets up the world are not recorded;
    // only those of the test itself are.
    void SetUp() override {
        InWorld::SetUp();
        EventManager::AddListener(events::serverControlBtn, [this](const std::string& button, int state) {
            switched.emplace_back(button, state);
        });
    }

    // Gives the background image of each active slot. Inactive children are passed over, so the
    // size of the result is the number of slots in use.
    std::vector<std::string> slotGrounds(const std::string& window) {
        std::vector<std::string> grounds;
        for (const Node* slot : node(window + "/Award").children())
            if (slot->GetActive()) grounds.push_back(image(window + "/Award/" + std::string(slot->name())));
        return grounds;
    }

    // Button name and state, 1 for on and 0 for off, in the order raised. It is not emptied during
    // a test, so the checks look for a pair with Contains.
    std::vector<std::pair<std::string, int>> switched;
};

TEST_F(TopUpGifts, BeforeAnyTopUpTheGiftLeadsOnlyToTheTopUpWindow) {
    click(paths::firstTopUpButton);
    EXPECT_THAT(sent(), ElementsAre(request::rewardGiftBagInfo{"item_sclb"}, request::vipVipInfo{}));
    EXPECT_TRUE(shown(firstTopUp + "/Charge"));
    EXPECT_FALSE(shown(firstTopUp + "/Get"));

    // The contents are kept, and the VIP state that follows draws them.
    receive(threeItems);
    // The contents alone draw nothing in this window; the slots appear with the VIP state received
    // next.
    EXPECT_EQ(node(firstTopUp + "/Award").childCount(), 0);
    receive(server::vipVipInfo{.chargeCnt = 0});
    EXPECT_EQ(slotGrounds(firstTopUp), std::vector<std::string>(3, "UI/FirstCharge/ItemGrid"));
    EXPECT_TRUE(shown(firstTopUp + "/weapon/#1"));
    EXPECT_FALSE(shown(firstTopUp + "/Get"));

    click(firstTopUp + "/Charge");
    EXPECT_TRUE(shown(paths::topUp));
    EXPECT_FALSE(shown(firstTopUp));

    // The slots went back to the pool as they came, and the next window that takes them shows them plain.
    click(paths::topUp + "/Close");
    click(paths::vipBadge);
    receive(threeItems);
    for (const std::string slot : {"/#1", "/#2", "/#3"}) {
        // Checked first, because a slot with no picture at all would also pass the inequality
        // below.
        EXPECT_NE(node(paths::vip + "/Award" + slot).get<Image>().sprite(), nullptr);
        EXPECT_NE(image(paths::vip + "/Award" + slot), "UI/FirstCharge/ItemGrid");
    }
}

TEST_F(TopUpGifts, TheFirstTopUpsHeadingStandsClearOfTheBannersBorderOverTheLinesUnderIt) {
    click(paths::firstTopUpButton);
    receive(threeItems);
    receive(server::vipVipInfo{.chargeCnt = 0});
    frame();
    const float border = node(firstTopUp + "/banner").worldRect().min.y;
    const Text& heading = node(firstTopUp + "/heading").get<Text>();
    // World y grows upwards, so the banner's lower border minus the top of the drawn letters is
    // the gap between them.
    EXPECT_GE(border - inked(heading).max.y, 12);
    // The lines under the heading are centred in the block that holds both; so is the heading.
    EXPECT_NEAR(inked(heading).center().x, heading.node().parent()->worldRect().center().x, 1);
}

TEST_F(TopUpGifts, TheClaimClosesTheWindowOnlyForTheFirstGift) {
    click(paths::firstTopUpButton);
    receive(threeItems);
    receive(server::vipVipInfo{.chargeCnt = 600});
    EXPECT_FALSE(shown(firstTopUp + "/Charge"));
    click(firstTopUp + "/Get");
    EXPECT_THAT(sent(), Contains(request::vipTakeVipGift{0}));

    // Gift 0 is the first top-up gift and the higher numbers belong to VIP levels. A list with
    // only 3 must therefore leave this window open and the count at 0.
    receive(server::vipTakeVipGift{.takenInfo = {{3}}});
    EXPECT_TRUE(shown(firstTopUp));
    EXPECT_EQ(ChargeModel::getNum(), 0);
    EXPECT_THAT(switched, Contains(std::pair<std::string, int>("jueban", 1)));

    receive(server::vipTakeVipGift{.takenInfo = {{0}, {3}}});
    EXPECT_EQ(ChargeModel::getNum(), 1);
    EXPECT_FALSE(shown(firstTopUp));
    EXPECT_EQ(image(paths::firstTopUpButton), "UI/Icon/btnActivity/dailyPrepaid");

    // From now on the button asks for the daily steps, whose list opens their window.
    sent();
    click(paths::firstTopUpButton);
    EXPECT_THAT(sent(), ElementsAre(request::chargestepInfo{}));
}

// A step's state is 0 while it is still to be reached, 1 when it can be claimed and 2 once
// claimed. The window shows the step after the last 2: for {2, 0, 0} that is step 2, whose 0 means
// the top-up button is shown and not the claim.
TEST_F(TopUpGifts, TheStepsShowTheStepAfterTheLastOneClaimed) {
    struct Case {
        std::vector<int> stats;
        int shownStep;
        bool claims;
        std::string target;
        std::string gift;
    };
    const Case cases[] = {
        {{1, 0, 0}, 1, true, "600", "DailyCharge_1"},
        {{2, 1, 0}, 2, true, "3000", "DailyCharge_2"},
        {{2, 2, 0}, 3, false, "9800", "DailyCharge_3"},
        {{2, 0, 0}, 2, false, "3000", "DailyCharge_2"},
    };
    for (const Case& each : cases) {
        server::chargestepInfo steps;
        // Steps count from 1 and the array from 0, hence the shift by one.
        for (int step = 1; step <= 3; ++step) steps.list.push_back({step, each.stats[step - 1]});
        receive(steps);
        // The list makes the window ask for the chosen step's gift. Reading the request here, and
        // the claim below, leaves the record empty for the next case.
        EXPECT_THAT(sent(), ElementsAre(request::rewardGiftBagInfo{each.gift})) << each.shownStep;
        receive(threeItems);
        EXPECT_EQ(DailyChargePanel::instance().currentIndex(), each.shownStep);
        EXPECT_EQ(shown(dailyTopUp + "/Get"), each.claims) << each.shownStep;
        EXPECT_EQ(shown(dailyTopUp + "/Charge"), !each.claims) << each.shownStep;
        EXPECT_EQ(text(dailyTopUp + "/txtTarget"), "<color=#F4CD88E7>" + each.target + "</color>");
        EXPECT_FALSE(shown(dailyTopUp + "/txtGiftValue"));
        EXPECT_EQ(slotGrounds(dailyTopUp).size(), 3U);
        if (each.claims) {
            click(dailyTopUp + "/Get");
            EXPECT_THAT(sent(), ElementsAre(request::chargestepTake{each.shownStep}));
        }
    }

    // Once all three are claimed the window shows until the contents come, then it and the button go.
    receive(server::chargestepInfo{.list = {{1, 2}, {2, 2}, {3, 2}}});
    EXPECT_TRUE(shown(dailyTopUp));
    receive(threeItems);
    EXPECT_FALSE(shown(dailyTopUp));
    EXPECT_THAT(switched, Contains(std::pair<std::string, int>("firstCharge", 0)));
    EXPECT_FALSE(shown(paths::firstTopUpButton));

    // A new day brings it back while steps are open.
    receive(server::pfCrossDay{.dailyChargeAllTaken = 0, .serverDay = 2});
    EXPECT_TRUE(shown(paths::firstTopUpButton));
    // Clears what the new day may have sent, so that the check below speaks of the empty list
    // only.
    sent();
    receive(server::chargestepInfo{});
    EXPECT_THAT(sent(), IsEmpty()) << "an empty list asks for nothing";
}

} // namespace
} // namespace jade
