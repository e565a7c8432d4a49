/*
 * Plays through the reward hall's four tabs: the sign-in card, the online boxes, the login days
 * and the gift code. The tests open the hall from the main screen's button, hand it server
 * messages and read back the state of its cells and the requests that its clicks send. Small
 * helpers turn a cell into a word or a string, so a whole row can be compared at once. Some tests
 * first take a row out of a table, which has to happen before the hall is opened. The last fixture
 * runs against a practice server, with no hand-made messages.
 */
#include "component/Grid.h"
#include "engine/io/FileSource.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "module/rewardHall/RewardHallPanel.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"

#include <fmt/format.h>

namespace jade {
namespace {

const std::string hall = "uiLayer/RewardHall(Clone)";
const std::string days = hall + "/Page/Signing(Clone)/ScrollView/Viewport/Grid";

class RewardHall : public InWorld {
protected:
    // Reading the requests here also uses them up, so later checks in a test see just what its own
    // clicks sent. A test that opens the hall twice checks the card's request twice.
    void open() {
        openAllFeatures();
        click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/rewardHall");
        EXPECT_THAT(sent(), ElementsAre(request::dailysignSignInfo{}));
    }
    std::string day(int number) { return fmt::format("{}/#{}", days, number); }
    /// Leaves a row out of a table's file, as a table that an update brings may.
    static void removeRow(std::string_view table, int key) {
        Resources& resources = Resources::instance();
        const std::string file = fmt::format("excel/{}.table", table);
        std::string rows = resources.source()->read(file).value();
        // The search starts at the line break before the key, and the 1 moves on to the row
        // itself. If the key is absent, npos + 1 wraps to 0, which the assertion below catches. A
        // failed assertion leaves this helper alone, so the calling test goes on.
        const std::size_t row = rows.find(fmt::format("\n[{}] = ", key)) + 1;
        ASSERT_GT(row, 0U) << file;
        // The row goes together with its line break, so no blank line stays behind. For a last row
        // without a break the count wraps to a huge number, and erase then stops at the end of the
        // text.
        rows.erase(row, rows.find('\n', row) + 1 - row);
        // The new source is built on top of the present one and holds nothing but the shortened
        // file.
        const auto laid = std::make_shared<MemorySource>(resources.source());
        laid->files[file] = rows;
        resources.setSource(laid);
    }
    /// Signed, today's, or plain.
    std::string stateOf(int number) {
        // The order matters: the signed mark is asked for first, then a button that can be
        // pressed, and the plain label last. A cell that fits none of these gives "?", which
        // matches no expected state and so shows up in the failure text.
        if (shown(day(number) + "/already")) return "signed";
        if (shown(day(number) + "/Get") && node(day(number) + "/Get").get<Button>().interactable)
            return "today";
        return shown(day(number) + "/txtDay") ? "plain" : "?";
    }
};

TEST_F(RewardHall, TheCardMarksSignedDaysAndTodaysButton) {
    open();
    EXPECT_EQ(text(day(1) + "/txtDay"), "第1天");
    EXPECT_EQ(image(day(1) + "/VipBg/Vip"), "UI/Signing/vip1_2");
    EXPECT_EQ(image(day(1) + "/imgBg"), "UI/Signing/specialBg");
    EXPECT_FALSE(shown(day(2) + "/VipBg"));
    EXPECT_EQ(image(day(2) + "/imgBg"), "UI/Signing/normalBg");

    struct Case {
        int hasSign, signIndex;
        std::vector<std::string> first7;
    };
    // The second number is how many days are signed, and the first says whether today is among
    // them. With {0, 5} day 6 is open for signing; with {1, 5} the same five days are signed but
    // day 6 has to wait.
    const Case cases[] = {
        {0, 0, {"today", "plain", "plain", "plain", "plain", "plain", "plain"}},
        {1, 5, {"signed", "signed", "signed", "signed", "signed", "plain", "plain"}},
        {0, 5, {"signed", "signed", "signed", "signed", "signed", "today", "plain"}},
    };
    for (const Case& each : cases) {
        receive(server::dailysignSignInfo{each.hasSign, each.signIndex});
        std::vector<std::string> states;
        for (int number = 1; number <= 7; ++number) states.push_back(stateOf(number));
        EXPECT_EQ(states, each.first7) << each.hasSign << " " << each.signIndex;
    }
    // With 30 days signed and today's still open, the next day would be 31, which the card does
    // not have.
    receive(server::dailysignSignInfo{0, 30});
    EXPECT_EQ(stateOf(30), "signed") << "no day 31";

    // Day 6 is today's and day 5 is already signed, so two clicks give one request. The request
    // carries no day number.
    receive(server::dailysignSignInfo{0, 5});
    click(day(6) + "/Get");
    click(day(5) + "/Get");
    EXPECT_THAT(sent(), ElementsAre(request::dailysignSignIn{}));
}

TEST_F(RewardHall, TheVipBadgesLeaveTheRewardsIconsClear) {
    open();
    frame();
    int badges = 0;
    for (int number = 1; number <= 30; ++number) {
        // Days without a badge are skipped, so the count after the loop matters: if no badge were
        // shown at all, the overlap check would not run once and the loop would pass.
        if (!shown(day(number) + "/VipBg")) continue;
        ++badges;
        const Node& icon = *node(day(number) + "/gridParent").children().at(0)->find("icon");
        EXPECT_FALSE(pixelBox(node(day(number) + "/VipBg")).overlaps(pixelBox(icon)))
            << "day " << number << ": the badge covers the mark in the icon's corner";
    }
    EXPECT_EQ(badges, 15);
}

TEST_F(RewardHall, EveryShowingBeginsOnTheSignInTabAndAsksForTheCard) {
    open();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle4");
    EXPECT_FALSE(shown(hall + "/Page/Signing(Clone)"));
    // The gift code goes as typed; the server alone judges it.
    type(hall + "/Page/KeyExchange(Clone)/InputBox", " abc ");
    click(hall + "/Page/KeyExchange(Clone)/Exchange");
    EXPECT_THAT(sent(), ElementsAre(request::roleUseCode{" abc "}));

    click(hall + "/Close");
    // The index returns to the first tab on closing, before the next opening. The second open then
    // also checks that the card is requested again.
    EXPECT_EQ(RewardHallPanel::instance().tabIndex(), 0);
    open();
    EXPECT_TRUE(shown(hall + "/Page/Signing(Clone)"));
    EXPECT_TRUE(node(hall + "/Reward/Viewport/Grid/RewardHallToggle1").get<Toggle>().isOn());
    EXPECT_FALSE(shown(hall + "/Page/KeyExchange(Clone)"));
}

TEST_F(RewardHall, TheCellsBorrowTheirSlotsOnlyWhileThePageIsShown) {
    open();
    // Counted while the card is on screen, when its 30 slots are out of the pool. Leaving the tab
    // puts back one for each day, and returning takes the same number out again.
    const std::size_t parked = PoolManager::count(TYPE_GRID);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle4");
    EXPECT_EQ(PoolManager::count(TYPE_GRID), parked + 30);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle1");
    EXPECT_EQ(PoolManager::count(TYPE_GRID), parked);
    // A borrowed slot may have served another cell before, so the item of day 3 is checked after
    // the return as well.
    EXPECT_EQ(node(day(3)).getComponentsInChildren<Grid>().at(0)->data()->id, "item_ym");
}

TEST_F(RewardHall, ADayMissingFromTheTableEndsTheCard) {
    // The rows after 15 are still in the table, yet the card has 14 cells: it stops at the first
    // gap and does not skip over it. Day 14 must still work as the last cell, so 13 signed days
    // make it today's.
    removeRow("SignIn", 15);
    open();
    EXPECT_EQ(node(days).childCount(), 14);
    EXPECT_EQ(text(day(14) + "/txtDay"), "第14天");
    receive(server::dailysignSignInfo{0, 13});
    EXPECT_EQ(stateOf(14), "today");
}

const std::string online = hall + "/Page/OnlineRewards(Clone)";

// Describes each box by its countdown if one is shown, otherwise by its picture and whether its
// button can be pressed. The boxes are found by their place in the list, which differs from their
// number in the table when a row is missing.
std::vector<std::string> boxes(RewardHall& test, int count = 4) {
    std::vector<std::string> states;
    for (int box = 1; box <= count; ++box) {
        const std::string path = fmt::format("{}/BoxList/#{}", online, box);
        if (test.shown(path + "/countDown")) {
            states.push_back(test.text(path + "/countDown"));
        } else {
            const bool live = test.node(path + "/btn").get<Button>().interactable;
            states.push_back(test.image(path + "/Box_HighLighted") + (live ? " live" : " dead"));
        }
    }
    return states;
}

TEST_F(RewardHall, TheOnlineBoxesCountTheDaysSecondsOnLocally) {
    open();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle2");
    EXPECT_THAT(sent(), ElementsAre(request::onlinerewardOnlineInfo{}));

    // An empty message means 0 seconds online. The countdowns run one second short, so the
    // five-minute box starts at 300 - 0 - 1 = 299 seconds, or 00:04:59.
    receive(server::onlinerewardOnlineInfo{});
    EXPECT_EQ(text(online + "/OnlineTime"), "<color=#00ff00>您今天已经在线：0秒</color>");
    EXPECT_THAT(boxes(*this), ElementsAre("00:04:59", "00:14:59", "00:29:59", "00:59:59"));
    EXPECT_FALSE(node(online + "/btnGetAward").get<Button>().interactable) << "no gold last week";

    // By the same count the first box is ready at 299 seconds, since 300 - 299 - 1 is 0. The award
    // button depends on last week's gold and becomes usable with 50.
    receive(server::onlinerewardOnlineInfo{.onlinesec = 299, .lastweekGold = 50});
    EXPECT_EQ(text(online + "/OnlineTime"), "<color=#00ff00>您今天已经在线：4分钟59秒</color>");
    EXPECT_EQ(boxes(*this)[0], "UI/OnlineRewards/Box_HighLighted live");
    EXPECT_TRUE(node(online + "/btnGetAward").get<Button>().interactable);

    // 4000 seconds are past the last box's hour, so no countdown is left. Boxes 1 and 2 are taken
    // and must ignore a click, which is why the two clicks below give one request, for box 3.
    receive(server::onlinerewardOnlineInfo{.onlinesec = 4000, .lastweekTaken = 1, .takenInfo = {{1}, {2}}});
    EXPECT_THAT(boxes(*this), ElementsAre("UI/OnlineRewards/Box_ban dead", "UI/OnlineRewards/Box_ban dead",
                                          "UI/OnlineRewards/Box_HighLighted live",
                                          "UI/OnlineRewards/Box_HighLighted live"));
    click(online + "/BoxList/#3/btn");
    click(online + "/BoxList/#1/btn");
    EXPECT_THAT(sent(), ElementsAre(request::onlinerewardTakeOnlineReward{3}));

    // The counter runs on while the hall is hidden.
    receive(server::onlinerewardOnlineInfo{.onlinesec = 10});
    // No new online message arrives after this, so the 13 seconds shown later are the 10 received
    // plus the whole seconds of the 3.5 waited.
    click(hall + "/Close");
    wait(3.5);
    open();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle2");
    EXPECT_EQ(text(online + "/OnlineTime"), "<color=#00ff00>您今天已经在线：13秒</color>");
}

TEST_F(RewardHall, EachOnlineBoxCountsByItsOwnNumberThoughTheTableHasAGap) {
    removeRow("OnlineReward", 2);
    open();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle2");
    // The taken number 3 must land on the box in second place, because number 2 is gone. The last
    // box still waits 3600 - 1000 - 1 = 2599 seconds, which is 00:43:19.
    receive(server::onlinerewardOnlineInfo{.onlinesec = 1000, .takenInfo = {{3}}});
    // Boxes 1, 3 and 4: the first ready, the second taken, the last an hour's wait.
    EXPECT_THAT(boxes(*this, 3), ElementsAre("UI/OnlineRewards/Box_HighLighted live",
                                             "UI/OnlineRewards/Box_ban dead", "00:43:19"));
}

const std::string loginDays = hall + "/Page/SevenDayRewards(Clone)/ScrollView/Viewport/Grid";

TEST_F(RewardHall, LoginDaysListTheClaimableFirstAndTheTakenLast) {
    open();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle3");
    EXPECT_THAT(sent(), ElementsAre(request::onlinerewardSevenDayInfo{}));
    // Each pair is a day and its state: 2 is taken, 1 can be claimed and 0 is not reached. With
    // the 15 days added below there are 17 rows, and the 16 after the first need 32 frames, so 40
    // are enough.
    server::onlinerewardSevenDayInfo info{.takenInfo = {{1, 2}, {2, 1}}};
    for (const int day : {3, 4, 5, 6, 7, 10, 13, 17, 21, 25, 30, 35, 40, 50, 60})
        info.takenInfo.push_back({day, 0});
    receive(info);
    // The rows come one every second frame after the first.
    EXPECT_EQ(node(loginDays).childCount(), 1);
    frame(40);
    ASSERT_EQ(node(loginDays).childCount(), 17);
    const auto dayOf = [this](int row) { return text(fmt::format("{}/#{}/txtDay", loginDays, row)); };
    EXPECT_EQ(dayOf(1), "第2天");
    EXPECT_EQ(dayOf(2), "第3天");
    EXPECT_EQ(dayOf(17), "第1天");
    EXPECT_EQ(text(loginDays + "/#1/Receive/btnText"), "领取奖励");
    EXPECT_EQ(text(loginDays + "/#17/Receive/btnText"), "已领取");
    // Row 17 holds day 1, which is already taken, so its click must send nothing. The request from
    // row 1 names day 2, the day and not the row.
    reveal(loginDays + "/#17/Receive");
    click(loginDays + "/#17/Receive");
    reveal(loginDays + "/#1/Receive");
    click(loginDays + "/#1/Receive");
    EXPECT_THAT(sent(), ElementsAre(request::onlinerewardSevenDayReward{2}));

    // An empty list leaves every day unreached, in day order.
    receive(server::onlinerewardSevenDayInfo{});
    EXPECT_EQ(dayOf(1), "第1天");
    EXPECT_EQ(text(loginDays + "/#17/Receive/btnText"), "未达成");

    // Hidden before all rows are made, the page makes no more, and starts again from none.
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle1");
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle3");
    receive(info);
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle1");
    frame(40);
    // Showing the tab again leaves the list empty until another message arrives, so 0 rows also
    // proves that the 40 hidden frames added none.
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle3");
    EXPECT_EQ(node(loginDays).childCount(), 0);
}

class RewardHallOnTheServer : public OnPracticeServer {};

TEST_F(RewardHallOnTheServer, TheOnlineTimeCountsFromTheLoginNotFromTheFirstLook) {
    // The wait comes before the hall is first opened. If counting began with the first look, the
    // text would show a few seconds and not a minute. The seconds are left out of the check
    // because the settling takes time too.
    wait(65);
    openAllFeatures();
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/up/rewardHall");
    settle();
    click(hall + "/Reward/Viewport/Grid/RewardHallToggle2");
    settle();
    EXPECT_THAT(text(online + "/OnlineTime"), HasSubstr("您今天已经在线：1分钟"));
}

} // namespace
} // namespace jade
