/*
 * Walks through the server activity window: which tabs a level, a day or a merged server brings,
 * what a view draws from a message, which request a button sends and whether columns hold at
 * several widths. ServerActivities and its merged variant deliver messages by hand, while
 * ServerActivitiesInPlay lets the practice server answer, steers it with console commands and
 * calls settle() so that replies land before the scene is read. sent() hands over the requests
 * made since it was last read, so a bare sent() clears them ahead of an exact match.
 */
#include "component/Grid.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/ActivityMsg.h"
#include "module/activity/ActivityPaths.h"
#include "module/activity/ActivityRank.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/activity/ServerActivityTables.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/recharge/ChargeModel.h"
#include "practice/Feature.h"
#include "store/PlayerManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using paths::activities;
using paths::activityTab;
using paths::activityTabs;
using paths::activityView;

const std::string athletics = activityView("Athletics");
const std::string targets = athletics + "/list/Viewport/Content";

// A cell's name is its tab's id, the same number that activityTab() puts in the path, so the names
// can be compared with the tabs expected. Hidden cells stay out.
std::vector<std::string> shownTabs(HeadlessClient& client) {
    std::vector<std::string> names;
    for (Node* cell : client.node(activityTabs).children())
        if (cell->GetActive()) names.push_back(cell->name());
    return names;
}

// Looks at the button's own flag only. A greyed picture can still be clickable, and the guild
// goals block a tap through the image's takesHits instead.
bool isClickable(HeadlessClient& client, const std::string& path) {
    return client.node(path).get<Button>().interactable;
}

class ServerActivities : public InWorld {
protected:
    void open() {
        click("**/serviceActivities");
        wait(0.5);
    }
    void select(int tab) {
        click(activityTab(tab));
        wait(0.1);
    }
    // The default of 600 seconds keeps the race running for tests that do not look at the
    // countdown.
    void receiveLevelRace(std::vector<server::serveractLevelRankInfo::ListEntry> list,
                          std::int64_t seconds = 600) {
        receive(server::serveractLevelRankInfo{.list = std::move(list), .remainSec = seconds});
    }
};

// The window.

TEST_F(ServerActivities, TabsFollowTheLevelAndTheDayAndNewMarksComeFromDayTwo) {
    open();
    EXPECT_THAT(shownTabs(*this), ElementsAre("1", "2", "3", "7", "8", "9"));
    EXPECT_EQ(NewServerActivityPanel::instance().currentTab(), 1);
    EXPECT_THAT(sent(), Contains(request::cjlcQuery{}));

    const std::pair<int, std::vector<std::string>> days[] = {
        {2, {"1", "2", "3", "4", "7", "8", "9"}},
        {4, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {8, {"1"}},
    };
    for (const auto& [day, tabs] : days) {
        // Tab 7 is on show ahead of each of these days, so finding tab 1 current afterwards proves
        // that the new day itself reset the choice, even where tab 7 remains.
        select(7);
        receive(server::pfCrossDay{.serverDay = day});
        EXPECT_THAT(shownTabs(*this), testing::ElementsAreArray(tabs)) << day;
        EXPECT_EQ(NewServerActivityPanel::instance().currentTab(), 1) << day;
    }
    // The day steps back from eight, which had left tab 1 alone, and the other tabs return.
    // Neither 5 nor 6 was there on day two, yet only 6 is marked on day four, so having been
    // absent then does not earn a mark.
    receive(server::pfCrossDay{.serverDay = 4});
    EXPECT_TRUE(shown(activityTab(6) + "/new"));
    EXPECT_FALSE(shown(activityTab(5) + "/new"));
    EXPECT_TRUE(NewServerActivityPanel::checkExist(3));
    receive(server::pfCrossDay{.serverDay = 5});
    EXPECT_FALSE(NewServerActivityPanel::checkExist(3));
}

TEST_F(ServerActivities, EveryShowingSelectsTabOneAndHidingReturnsThePooledCells) {
    open();
    receive(server::cjlcQuery{.canBuyCnt = 199, .hasGet = {0, 0, 0}});
    const std::string rows = activityView("CzlcView") + "/list/Viewport/Content";
    EXPECT_EQ(node(rows).childCount(), 3);
    // The fund names its price, and each payout's count once, below its slot.
    constexpr Constant<int> price{"cjlcBuyYuanbao"};
    EXPECT_EQ(text(activityView("CzlcView") + "/txtPrice"), fmt::format("{}元宝", price()));
    const std::string payout = rows + "/#1/profits/#1";
    EXPECT_EQ(text(payout + "/txtCont"), "X1500");
    // The slot is given a count of 0, so the 1500 stands only in the text below it.
    EXPECT_EQ(node(payout + "/gridBg/Grid(Clone)").get<Grid>().data()->cnt, 0);
    select(3);
    click(athletics + "/tabs/tab2");
    receive(server::serveractLevelRankList{
        .rankInfo = {{.index = 1, .name = "甲", .uid = "u1", .num = 2, .num1 = 70}}});
    EXPECT_EQ(node(athletics + "/rankPage/goodGift(Clone)/list/Viewport/Content").childCount(), 3);

    click(activities + "/Close");
    // No children at all means that the cells have left the list, which merely hiding them would
    // not achieve.
    EXPECT_EQ(node(rows).childCount(), 0);
    EXPECT_EQ(node(athletics + "/rankPage/goodGift(Clone)/list/Viewport/Content").childCount(), 0);
    // Emptied here so that the query found below can come only from the second opening, not from
    // the first.
    sent();
    open();
    EXPECT_EQ(NewServerActivityPanel::instance().currentTab(), 1);
    EXPECT_THAT(sent(), Contains(request::cjlcQuery{}));
    EXPECT_FALSE(shown(athletics));
}

/// The go button of the boss hunt opens the boss hub over the window.
void closeBossHub() {
    // Closed by its event rather than by a click, so a test needs no path into the hub.
    EventManager::Notify(events::closeBattleBoss);
}

TEST_F(ServerActivities, EveryControlTakesATapBeforeItsData) {
    open();
    click(activityView("CzlcView") + "/buy");
    select(2);
    click(activityView("GiftBag") + "/bags/3");
    click(activityView("GiftBag") + "/btnBuy");
    select(3);
    click(athletics + "/tabs/tab2");
    click(athletics + "/tabs/tab1");
    select(7);
    click(activityView("AllPeopleBoss") + "/goto");
    // The hub lies over the window, so it has to go before the next control underneath is tapped.
    closeBossHub();
    click(activityView("AllPeopleBoss") + "/btnRight");
    select(8);
    select(9);
    EXPECT_THAT(errors(), IsEmpty());
    // The index 3 comes from the tap on the third bag: choosing and buying both work before the
    // server has listed a single bag.
    EXPECT_THAT(sent(), Contains(request::serveractBuyGiftBag{.index = 3}));
}

// The races.

TEST_F(ServerActivities, RaceTiersGoInTheirGroupsAndUnreachedOnesAreMarkedOnACopy) {
    reachLevel(45);
    open();
    select(3);
    // Tiers 30 and 40 are reached, 50 and 60 are not; tier 6 asks for a rebirth.
    receiveLevelRace({{.index = 5, .taken = 0, .leftNum = 9},
                      {.index = 2, .taken = 1, .leftNum = 9},
                      {.index = 4, .taken = 0, .leftNum = 9},
                      {.index = 1, .taken = 0, .leftNum = 0},
                      {.index = 3, .taken = 0, .leftNum = 9},
                      {.index = 6, .taken = 0, .leftNum = 9}});
    // Tiers 3 to 6 are out of reach and take rows 1 to 4 by index, whatever order they were sent
    // in. Tier 2, already taken, is row 5, and tier 1, with none left, is row 6.
    std::vector<std::string> labels;
    for (Node* row : node(targets).children()) labels.push_back(row->find<Text>("btnGet/Text").text());
    EXPECT_THAT(labels, ElementsAre("未达成", "未达成", "未达成", "未达成", "已领取", "已领完"));
    EXPECT_EQ(text(targets + "/#1/icon/txtLevel"), "50级");
    EXPECT_EQ(text(targets + "/#4/icon/txtLevel"), "转1");
    // Unreached is the view's own mark. The model's entry keeps the 0 that the server sent, so the
    // store still says what was received and not what was drawn.
    EXPECT_EQ(ActivityModel::getLevelRankInfo().front().taken, 0);

    // An all-gone tier is grey, and still goes to the server.
    const std::string allGone = targets + "/#6/btnGet";
    EXPECT_TRUE(isClickable(*this, allGone));
    EXPECT_TRUE(node(allGone).get<Image>().grey);
    EXPECT_FALSE(isClickable(*this, targets + "/#1/btnGet"));
    sent();
    // The sixth row may lie outside the list's viewport, so it is brought into view before the
    // tap.
    reveal(allGone);
    click(allGone);
    EXPECT_THAT(sent(), ElementsAre(request::serveractLevelRankReward{.index = 1}));

    // At level 60 both tiers can be claimed. Tier 4 is sent first, yet the 50级 of tier 3 is on
    // top, which shows that the open tiers are ordered by index too.
    reachLevel(60);
    receiveLevelRace({{.index = 4, .taken = 0, .leftNum = 9}, {.index = 3, .taken = 0, .leftNum = 9}});
    EXPECT_EQ(text(targets + "/#1/icon/txtLevel"), "50级");
    EXPECT_EQ(text(targets + "/#1/btnGet/Text"), "领取");
}

TEST_F(ServerActivities, EachColumnNameStandsOverItsColumnOnEveryWidth) {
    open();
    select(3);
    receiveLevelRace({{.index = 1, .taken = 0, .leftNum = 9}});
    const std::pair<const char*, const char*> columns[] = {
        {"target", "icon"}, {"left", "txtLeft"}, {"rewards", "rewards"}, {"action", "btnGet"}};
    // At a height of 720 these are 4:3, 16:9 and 20:9. The header and the rows are laid out
    // separately, so columns that agree at one width may drift apart at another.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const auto& [name, column] : columns) {
            // What a column shows, which for the rewards is the run of their slots.
            Rect below = node(targets + "/#1/" + column).worldRect();
            if (std::string_view(column) == "rewards") {
                const auto slots = node(targets + "/#1/rewards").children();
                // front() and back() need at least one slot, so the test stops here if the rewards
                // are empty.
                ASSERT_FALSE(slots.empty());
                below = {slots.front()->worldRect().min, slots.back()->worldRect().max};
            }
            const float over = node(athletics + "/header/" + name).worldRect().center().x;
            // The heading's centre has to fall within the column's left and right edges; it need
            // not sit at the column's middle.
            EXPECT_TRUE(over >= below.min.x && over <= below.max.x)
                << name << " at " << over << " over " << below.min.x << "-" << below.max.x << ", " << width;
        }
    }
    EXPECT_EQ(text(athletics + "/header/target"), "目标等级");
}

TEST_F(ServerActivities, TheFundsTermsAndTheGuildGoalsCountsStandInTheirColumnsOnEveryWidth) {
    open();
    receive(server::cjlcQuery{.canBuyCnt = 199, .hasGet = {0, 0, 0}});
    const std::string fund = activityView("CzlcView") + "/";
    const std::string goals = activityView("EstablishGang") + "/";
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        select(1);
        // A single start among the three labels means that they share one left edge.
        EXPECT_EQ(
            startsAcross({&node(fund + "vip"), &node(fund + "txtBuyNum"), &node(fund + "txtPrice")}).size(),
            1u)
            << width;
        EXPECT_EQ(text(fund + "vip") + text(fund + "txtVipValue"), "VIP2");
        EXPECT_EQ(node(fund + "vip").get<Text>().getColor(),
                  node(fund + "txtVipValue").get<Text>().getColor())
            << "the level is read whole";

        select(9);
        // Each pass goes through tab 1 first, so the goals are delivered again once tab 9 is on
        // show. The header and the count are then compared by the centres of their ink, as their
        // boxes may be wider than the words.
        receive(server::serveractCreateGuildInfo{.list = {{.index = 1, .leftNum = 3, .taken = 1}}});
        frame();
        const float header = inked(node(goals + "header/left").get<Text>()).center().x;
        EXPECT_NEAR(inked(node(goals + "list/Viewport/Content/1/txtNum").get<Text>()).center().x, header, 1)
            << width;
    }
}

TEST_F(ServerActivities, ATierThatNoRowNamesIsLoggedAndTheRestDrawn) {
    open();
    select(3);
    // The unknown tier comes first, so drawing has to carry on past it to reach tier 1.
    receiveLevelRace({{.index = 17, .leftNum = 1}, {.index = 1, .leftNum = 1}});
    EXPECT_EQ(node(targets).childCount(), 1);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("17")));
}

TEST_F(ServerActivities, ACountdownStepsAtOnceEndsWithItsTextAndStopsWhenHidden) {
    open();
    select(3);
    const std::string time = athletics + "/txtTime";
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. The countdown takes its first step
    // on arrival, so 0 seconds are shown at once, and one second later the minute has rolled over
    // to 59.
    receiveLevelRace({}, 90061);
    EXPECT_EQ(text(time), "1天1小时1分钟0秒");
    wait(1);
    EXPECT_EQ(text(time), "1天1小时0分钟59秒");
    // With one second left, that immediate step already reaches zero and the closing text replaces
    // the time.
    receiveLevelRace({}, 1);
    EXPECT_EQ(text(time), "活动已结束");

    // The view is left and entered again before the close, so the count must also stop after it
    // has been shown a second time. Three seconds would change the text if it were still running.
    receiveLevelRace({}, 600);
    select(7);
    select(3);
    const std::string shownBefore = text(time);
    click(activities + "/Close");
    wait(3);
    EXPECT_EQ(text(time), shownBefore);
}

TEST_F(ServerActivities, TheRankPageIsPaddedToThreePlaces) {
    open();
    select(3);
    click(athletics + "/tabs/tab2");
    EXPECT_THAT(sent(), Contains(request::serveractLevelRankList{}));
    const std::string page = athletics + "/rankPage/goodGift(Clone)";
    // The single entry carries the player's own id, which is where the rank of 1 comes from. num
    // and num1 are written as rebirths and level, so 2 and 70 read 2转70级. Places without a player
    // still show their rewards.
    receive(server::serveractLevelRankList{
        .rankInfo = {
            {.index = 1, .name = "甲", .uid = PlayerManager::getRoleId().value(), .num = 2, .num1 = 70}}});
    EXPECT_THAT(texts(page + "/list/Viewport/Content/#1"), testing::IsSupersetOf({"第一名", "2转70级"}));
    EXPECT_THAT(texts(page + "/list/Viewport/Content/#3"), Contains("暂无"));
    EXPECT_EQ(node(page + "/list/Viewport/Content/#3/rewards").childCount(), 2);
    EXPECT_EQ(text(page + "/txtMyRank"), "我的排名：1");

    // A list for another race, or for a tab that is not shown, does not reach the page.
    receive(server::serveractWingRankList{.rankInfo = {}});
    EXPECT_EQ(text(page + "/txtMyRank"), "我的排名：1");
}

// The boss hunt.

TEST_F(ServerActivities, TheBossHuntDrawsTheServersGroupAndLeadsToTheBosses) {
    open();
    select(7);
    // Index 0 names no group and leaves the choice to the server, whose reply here picks group 3.
    EXPECT_THAT(sent(), Contains(request::serveractBossKillInfo{.index = 0}));
    const std::string view = activityView("AllPeopleBoss");
    const std::vector<std::string> kills = {"monster_10006", "monster_10007", "monster_10008"};
    receive(server::serveractBossKillInfo{.index = 3, .list = kills, .remainSec = 100, .page = 3});
    EXPECT_EQ(text(view + "/typeName"), "禁地boss");
    EXPECT_EQ(text(view + "/goto/Text"), "前往击败");
    EXPECT_FALSE(node(view + "/goto").worldRect().overlaps(node(view + "/Grid").parent()->worldRect()))
        << "the button stands beside the rewards' box";
    EXPECT_TRUE(isClickable(*this, view + "/btnLeft"));
    EXPECT_TRUE(isClickable(*this, view + "/btnRight"));
    int marks = 0;
    // GetActive() adds 1 for each boss whose mark is shown, so the sum has to match the three
    // kills sent.
    for (Node* boss : node(view + "/BossGrid").children()) marks += boss->find("state")->GetActive();
    EXPECT_EQ(marks, 3);

    int hubOpened = 0;
    EventManager::AddListener(events::openBattleBoos,
                              {&PlayerManager::instance(), [&hubOpened] { ++hubOpened; }});
    click(view + "/goto");
    EXPECT_EQ(hubOpened, 1);
    closeBossHub();

    // The fourth kill completes the group, and the same button turns from leading to the bosses
    // into claiming. takeFlag 0 leaves the reward open, and 1 makes the button dead.
    std::vector<std::string> all = kills;
    all.push_back("monster_10009");
    receive(
        server::serveractBossKillInfo{.index = 3, .takeFlag = 0, .list = all, .remainSec = 100, .page = 3});
    EXPECT_EQ(text(view + "/goto/Text"), "领取奖励");
    sent();
    click(view + "/goto");
    EXPECT_THAT(sent(), ElementsAre(request::serveractBossKillReward{.index = 3}));
    receive(
        server::serveractBossKillInfo{.index = 3, .takeFlag = 1, .list = all, .remainSec = 100, .page = 3});
    EXPECT_FALSE(isClickable(*this, view + "/goto"));

    // A group that the table does not have is logged, and the group shown stays.
    receive(server::serveractBossKillInfo{.index = 9, .remainSec = 100, .page = 9});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("9")));
    EXPECT_EQ(text(view + "/typeName"), "禁地boss");

    // Coming back to the tab asks with index 0 again, not with the 3 of the group last drawn.
    select(8);
    select(7);
    EXPECT_THAT(sent(), Contains(request::serveractBossKillInfo{.index = 0}));
}

// The guild goals.

TEST_F(ServerActivities, GuildGoalsPutTakenOnesLastAndAnAllGoneOneIsNotHit) {
    open();
    select(9);
    // The taken values differ from the level race's: here 1 can be claimed and 2 is already
    // claimed, where the race uses 0 and 1. Goal 2 has none left and keeps its place by index,
    // while goal 1 goes last because it is taken. Goal 9 is only logged.
    receive(server::serveractCreateGuildInfo{.list = {{.index = 1, .leftNum = 2, .taken = 2},
                                                      {.index = 2, .leftNum = 0, .taken = 1},
                                                      {.index = 9, .leftNum = 1, .taken = 1},
                                                      {.index = 3, .leftNum = 3, .taken = 1}},
                                             .remainSec = 0});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("9")));
    const std::string list = activityView("EstablishGang") + "/list/Viewport/Content";
    std::vector<std::string> shownGoals;
    for (Node* row : node(list).children())
        if (row->GetActive()) shownGoals.push_back(row->name() + row->find<Text>("Get/txtGet").text());
    EXPECT_THAT(shownGoals, ElementsAre("2已领完", "3领取", "1已领取"));
    EXPECT_EQ(text(activityView("EstablishGang") + "/txtRemain"),
              "剩余时间：<color=#00FF0CFF>0天0小时0分钟0秒</color>");
    // An all-gone goal lets taps pass, unlike an all-gone tier of the level race, whose grey
    // button still sends its request.
    EXPECT_FALSE(node(list + "/2/Get").get<Image>().takesHits);
    sent();
    click(list + "/3/Get");
    EXPECT_THAT(sent(), ElementsAre(request::serveractCreateGuildReward{.index = 3}));
}

// The merged server.

class MergedServerActivities : public ServerActivities {
protected:
    // A constructor runs before SetUp(), so the merge day is already in the role when the set-up
    // gets to use it.
    MergedServerActivities() { newcomer.role.mergeDay = 1; }
};

TEST_F(MergedServerActivities, FiveTabsWithTheMergedTablesTitleAndPictures) {
    open();
    // On a merged server tab 1 holds the gift bags, not the growth fund, so this message has a
    // view to reach as soon as the window opens.
    receive(server::serveractGiftBagInfo{.list = {{.index = 1, .taken = 0}}});
    EXPECT_THAT(shownTabs(*this), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(image(activities + "/imgNewServerActivity"), "UI/NewServerActivityPanel/combineServerActivity");
    EXPECT_THAT(text(activityView("GiftBag") + "/txtCondition"), HasSubstr("8888"));
    EXPECT_EQ(image(activityView("GiftBag") + "/bags/1"), "UI/NewServerActivityPanel/GiftBag/1");
    select(2);
    EXPECT_EQ(image(activityView("Shabake") + "/picture"), "UI/NewServerActivityPanel/Shabake/img135");

    // A race's list is matched against the merged tabs, and the gift bags take none.
    receive(server::serveractLevelRankList{.rankInfo = {}});
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(MergedServerActivities, EachRankingReplyReachesTheViewOfItsOwnKind) {
    open();
    // Both rankings are visited so that both views have been opened, and the consumption one is
    // left on show.
    select(4);
    select(5);
    const std::string consume = activities + "/consumeTop";
    // A recharge reply arrives while the consumption ranking is shown. Its rank of 3 would light
    // the third place's button there if the reply went to the wrong view.
    receive(server::chargeTopActInfo{
        .charge_num = 500, .remainSec = 90061, .taken = 0, .selfRank = 3, .calculated = 1});
    EXPECT_FALSE(node(consume + "/ScrollRank/Content/3/get").GetActive());
    // A rank of 0 means no place, so the third place reads as not reached. The time is cut to
    // minutes here: 90061 seconds give 1 day, 1 hour and 1 minute, and the last second is dropped.
    receive(server::consumeTopActInfo{
        .consume_num = 70, .remainSec = 90061, .taken = 0, .selfRank = 0, .calculated = 1});
    EXPECT_EQ(text(consume + "/My/cost"), "消费元宝: <color=#ff0000>70</color>");
    EXPECT_EQ(text(consume + "/Root/time"), "剩余时间：1天1时1分");
    EXPECT_THAT(texts(consume + "/ScrollRank/Content/3"), Contains("未达成"));
    EXPECT_THAT(texts(consume + "/ScrollRank/Content/1"), Contains("暂无"));

    select(4);
    // The same reply as before, except for its time, now reaches its own view: with rank 3 and
    // nothing taken, the button appears at the third place and claims index 3.
    receive(server::chargeTopActInfo{
        .charge_num = 500, .remainSec = 60, .taken = 0, .selfRank = 3, .calculated = 1});
    const std::string charge = activities + "/chargeTop";
    EXPECT_TRUE(node(charge + "/ScrollRank/Content/3/get").GetActive());
    sent();
    click(charge + "/ScrollRank/Content/3/get");
    EXPECT_THAT(sent(), ElementsAre(request::chargeTopTakeReward{.index = 3}));
}

// Against the practice server.

class ServerActivitiesInPlay : public OnPracticeServer {
protected:
    void open() {
        click("**/serviceActivities");
        settle();
    }
    void select(int tab) {
        click(activityTab(tab));
        settle();
    }
};

TEST_F(ServerActivitiesInPlay, AGiftBagIsBoughtOnceAndALevelTierClaimed) {
    console("gold 10000");
    open();
    select(2);
    const std::string buy = activityView("GiftBag") + "/btnBuy";
    EXPECT_EQ(text(buy + "/Text"), "立即购买");
    click(buy);
    settle();
    EXPECT_EQ(text(buy + "/Text"), "已购买");
    EXPECT_FALSE(isClickable(*this, buy));
    EXPECT_EQ(PlayerManager::player().gold, 10000 - 588);

    // Level 30 is enough for the first tier. Once claimed it drops from row 1 to row 6, below
    // those still open, and its stock shows 2999.
    console("lv 30");
    select(3);
    EXPECT_EQ(text(targets + "/#1/btnGet/Text"), "领取");
    click(targets + "/#1/btnGet");
    settle();
    EXPECT_EQ(text(targets + "/#6/btnGet/Text"), "已领取");
    EXPECT_EQ(text(targets + "/#6/txtLeft"), "2999");
}

TEST_F(ServerActivitiesInPlay, TheGrowthFundIsBoughtAtVipTwoAndPaysOutByLevel) {
    console("gold 10000");
    // The recharge has to come before the purchase, because the fund asks for VIP 2 and this
    // charge is what raises the player to it.
    Msg::chargeRe("charge_98");
    settle();
    EXPECT_EQ(ChargeModel::getVipLv(), 2);
    open();
    const std::string fund = activityView("CzlcView");
    click(fund + "/buy");
    settle();
    EXPECT_FALSE(shown(fund + "/txtBuyNum"));
    console("lv 80");
    // Leaving the tab and returning makes the fund's view catch up with the new level before its
    // first row is claimed. After the claim, the finished row is looked for at the end of the
    // list, as row 9.
    select(2);
    select(1);
    const std::string first = fund + "/list/Viewport/Content/#1";
    EXPECT_EQ(text(first + "/txtLevelDesc"), "达到80级");
    click(first + "/Receive");
    settle();
    EXPECT_EQ(text(fund + "/list/Viewport/Content/#9/txtTargetLabel"), "已达成");
}

TEST_F(ServerActivitiesInPlay, TheFourKillsOfAGroupEarnItsReward) {
    open();
    select(7);
    const std::string view = activityView("AllPeopleBoss");
    EXPECT_EQ(text(view + "/goto/Text"), "前往击败");
    // The kills are reported straight to the practice server's role, so no fight has to be played.
    // The group's ids are not consecutive: 10002 is not among them.
    practiceServer.withRole(*this, [](practice::Role& role) {
        for (const char* boss : {"monster_10001", "monster_10003", "monster_10004", "monster_10005"})
            tell(practice::MonsterKilled{role, boss});
    });
    // The tab is left and chosen again so that it asks the server anew and shows the finished
    // group.
    select(8);
    select(7);
    EXPECT_EQ(text(view + "/typeName"), "经典boss");
    EXPECT_EQ(text(view + "/goto/Text"), "领取奖励");
    click(view + "/goto");
    settle();
    EXPECT_FALSE(isClickable(*this, view + "/goto"));
}

TEST_F(ServerActivitiesInPlay, EveryRankedPlayerReachesWhatTheRulesAskOfTheirPlace) {
    // The level race's rule asks for seven rebirths.
    open();
    select(3);
    click(athletics + "/tabs/tab2");
    settle();
    const std::string ranks = athletics + "/rankPage/goodGift(Clone)/list/Viewport/Content/";
    int ranked = 0;
    for (int place = 1; place <= 3; ++place) {
        for (const std::string& line : texts(ranks + "#" + std::to_string(place))) {
            // A line counts only if it holds both 转 and 级, as 7转70级 does. find() gives the byte
            // offset of the first, so the text before it is the number of rebirths, here 7.
            if (const auto mark = line.find("转");
                mark != std::string::npos && line.find("级") != std::string::npos) {
                EXPECT_GE(std::stoi(line.substr(0, mark)), 7) << line;
                ++ranked;
            }
        }
    }
    // Places without a player have no such line, so without this check a page of empty places
    // would pass.
    EXPECT_GT(ranked, 0) << "some of the players have been reborn often enough";

    // A merged server's rankings ask 300000 for the first place and 200000 for the others.
    click(activities + "/Close");
    console("merge 1");
    // The merge is seen only by a role that logs in after it, hence the second role before the
    // window is opened again.
    roads::enterAsAnotherRole(*this, newcomer, "乙");
    open();
    // Both tables must have the same type, because the braced list has to deduce one tuple type
    // for its two entries.
    for (const auto& [tab, kind, places] : {std::tuple{4, "chargeTop", &excel::mergeServer::ChargeTop},
                                            std::tuple{5, "consumeTop", &excel::mergeServer::ConsumeTop}}) {
        select(tab);
        int placed = 0;
        for (const auto& [place, row] : *places) {
            const std::string cost =
                text(fmt::format("{}/{}/ScrollRank/Content/{}/cost", activities, kind, place));
            if (cost.empty()) continue; // a place that nobody reaches stays empty
            ++placed;
            // The number follows a label, so reading starts at the first digit, and stoll() stops
            // by itself at whatever comes after. The amount is then held against the minimum in
            // that place's own table row.
            const auto digits = cost.find_first_of("0123456789");
            EXPECT_GE(std::stoll(cost.substr(digits)), row->base_num) << kind << " " << cost;
        }
        EXPECT_GT(placed, 0) << kind << ": some regulars have reached a place";
    }
}

TEST_F(ServerActivitiesInPlay, ANewDayLaysTheTabsOutAndAMergeShowsAtTheNextLogin) {
    open();
    console("day 4");
    EXPECT_THAT(shownTabs(*this), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    click(activities + "/Close");

    // The window is closed and another role enters, as the tabs take up a merge at login and not
    // while the player is in the world.
    console("merge 1");
    roads::enterAsAnotherRole(*this, newcomer, "乙");
    open();
    EXPECT_THAT(shownTabs(*this), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(text(activityView("GiftBag") + "/txtCondition"), HasSubstr("8888"));
    // The fund's view was part of the first role's window. Finding none proves that nothing of it
    // was carried over into the merged one.
    EXPECT_EQ(find(activityView("CzlcView")), nullptr);

    // And back, on a server that is no longer merged.
    click(activities + "/Close");
    console("merge 0");
    roads::enterAsAnotherRole(*this, newcomer, "丙");
    open();
    // All nine tabs return without a second day command, so the day set for the first role still
    // holds for the third.
    EXPECT_THAT(shownTabs(*this), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    select(2);
    // 588 and 8888 tell the two price tables apart, and the bags are back at tab 2 instead of tab
    // 1.
    EXPECT_THAT(text(activityView("GiftBag") + "/txtCondition"), HasSubstr("588"));
}

} // namespace
} // namespace jade
