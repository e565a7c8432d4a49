/*
 * Checks the events window itself: how lists from the server build the menu and open pages, and
 * how the point, rebate and ranking pages draw their replies. The central rule is that some lists
 * only rebuild the menu, while others also open a page, and most tests first use up the silent one
 * in `SetUp`. `open` then clicks the events button and feeds the list that opens the first page.
 * Reading `sent()` empties the record, so every check sees only the requests since the last one. A
 * final test plays one top-up against the practice server.
 */
#include "component/Widgets.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/recharge/RechargePanel.h"
#include "support/InWorld.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";
const std::string points = window + "/points/Content";
const std::string ranks = window + "/ranks/Content";

// The list is taken by value so that the ids can be moved out of it; callers keep their own
// copies.
server::marketActMgrOpenList openList(std::vector<std::pair<std::string, int>> events) {
    server::marketActMgrOpenList list;
    for (auto& [id, isNew] : events) list.list.push_back({.actId = std::move(id), .isNew = isNew});
    return list;
}

class EventsWindow : public InWorld {
protected:
    /// The first list after the window is built only makes the menu, as the one asked for at scene entry.
    void SetUp() override {
        InWorld::SetUp();
        receive(openList(
            {{"totalCharge", 1}, {"chargeRank", 0}, {"resHZ", 0}, {"chargeRebate", 0}, {"onlineGift", 0}}));
        // Drops what building the window sent, so the tests start with an empty record.
        sent();
    }
    /// The events that the tests open, and the requests that opening them brings.
    using Events = std::vector<std::pair<std::string, int>>;
    std::vector<wire::Message>
    open(Events events = {
             {"totalCharge", 1}, {"chargeRank", 0}, {"resHZ", 0}, {"chargeRebate", 0}, {"onlineGift", 0}}) {
        click("**/wonderfulActivities");
        // This reading takes the list request out of the record. What `open` returns is therefore
        // only what the opened page asks for.
        EXPECT_THAT(sent(), Contains(request::marketActMgrOpenList{}));
        receive(openList(std::move(events)));
        return sent();
    }
    std::vector<std::string> menuCells() {
        std::vector<std::string> names;
        // Inactive children are left out, since the menu keeps a hidden cell that stands for no
        // event.
        for (Node* cell : node(menu).children())
            if (cell->GetActive()) names.push_back(cell->name());
        return names;
    }
    std::string row(int number) { return points + "/" + std::to_string(number); }
    std::string rank(int number) { return ranks + "/" + std::to_string(number); }
    /// What the row offers: "take", the state button's label, or "" for no button.
    std::string offer(const std::string& row) {
        // The take button goes first: a row that shows it reports "take" whatever its state button
        // says.
        if (shown(row + "/take")) return "take";
        return shown(row + "/state") ? text(row + "/state/Text") : "";
    }
    RechargeFeedback& events() { return RechargeFeedback::instance(); }
    /// The requests of this name since the last call to `sent`.
    std::size_t sentCount(std::string_view name) {
        // `sent()` empties the record, so a second count, even of another name, covers only what
        // was sent after the first.
        return static_cast<std::size_t>(std::ranges::count_if(
            sent(), [name](const wire::Message& request) { return request.name() == name; }));
    }
};

TEST_F(EventsWindow, TheFirstListOnlyMakesTheMenuInCatalogueOrderAndTheNextOpensItsFirstPage) {
    EXPECT_FALSE(shown(window));
    // The list named `totalCharge` first, yet `chargeRank` leads the menu: the order comes from
    // the catalogue, not from the server.
    EXPECT_THAT(menuCells(), ElementsAre("chargeRank", "totalCharge", "chargeRebate", "onlineGift", "resHZ"));
    EXPECT_EQ(text(menu + "/totalCharge/label"), "累计充值");
    // The list marks this event as new, and the mark still stays off on day one. The same flag
    // shows it once the day is 2.
    EXPECT_FALSE(shown(menu + "/totalCharge/new")) << "no new marks on the first day";

    receive(server::pfCrossDay{.serverDay = 2});
    receive(openList({{"totalCharge", 1}, {"chargeRank", 0}})); // the day's list, which only makes the menu
    const std::vector<wire::Message> asked = open();
    // Only the first page of the menu asks for its data; the others wait until they are picked.
    EXPECT_THAT(asked, ElementsAre(request::chargeRankActInfo{}));
    EXPECT_TRUE(shown(window));
    EXPECT_TRUE(shown(menu + "/totalCharge/new"));
    EXPECT_FALSE(shown(menu + "/chargeRank/new"));
    EXPECT_EQ(events().currInfo(), "chargeRank");
    EXPECT_TRUE(shown(menu + "/chargeRank/select"));

    click(menu + "/chargeRank");
    EXPECT_THAT(sent(), IsEmpty()) << "the page shown already";
    click(menu + "/totalCharge");
    EXPECT_THAT(sent(), ElementsAre(request::totalChargeActInfo{}));
    EXPECT_FALSE(shown(menu + "/chargeRank/select"));
}

TEST_F(EventsWindow, ADeepLinkOpensItsPageWithTheListEvenWhenTheListLacksIt) {
    // As the become-stronger link does: the events button, then the page that the list is to open.
    click("**/wonderfulActivities");
    // Set between the click and the list, because the arriving list is what reads it. It is
    // emptied then, so a later list does not open the same page again.
    events().readyOpenMenu = "totalConsume";
    sent();
    receive(openList({{"totalCharge", 0}}));
    EXPECT_EQ(events().currInfo(), "totalConsume");
    EXPECT_THAT(sent(), ElementsAre(request::totalConsumeActInfo{}));
    EXPECT_TRUE(events().readyOpenMenu.empty());
    // Switching by name needs a cell in the menu, unlike the deep link above, which opened a page
    // that has none. Without a cell the page shown stays.
    events().switchMenu("digsRank");
    EXPECT_EQ(events().currInfo(), "totalConsume") << "no cell bears that name";
}

TEST_F(EventsWindow, ListsThatThePlayerDidNotAskForLeaveAClosedWindowClosed) {
    open();
    click(window + "/Close");
    sent();
    // A table override asks for the list twice: the first reply is swallowed, the second must not open a
    // page, whose reply would show the window.
    receive(server::marketActMgrCnfRecord{.name = "marketAct/Mgr", .stamp = 2, .cnf = ""});
    receive(openList({{"totalCharge", 0}}));
    receive(openList({{"totalCharge", 0}}));
    EXPECT_FALSE(shown(window));
    // The second list asked for no page data. A reply to such a request would bring the closed
    // window back.
    EXPECT_EQ(sentCount("totalChargeActInfo"), 0u);
    // The menu still follows the list, even while the window is closed.
    EXPECT_THAT(menuCells(), ElementsAre("totalCharge"));
}

TEST_F(EventsWindow, ANewDayWithTheWindowOpenOpensTheFirstPageAgain) {
    open();
    receive(server::totalChargeActInfo{.charge_num = 0, .remainSec = 600});
    sent();
    receive(server::pfCrossDay{.serverDay = 2});
    // Two requests mean two replies to come: the first only rebuilds the menu, and the second
    // opens the first page and asks for its data.
    EXPECT_EQ(sentCount("marketActMgrOpenList"), 2u);
    EXPECT_TRUE(shown(window));
    receive(openList({{"totalCharge", 0}}));
    EXPECT_THAT(sent(), IsEmpty());
    receive(openList({{"totalCharge", 0}}));
    EXPECT_THAT(sent(), ElementsAre(request::totalChargeActInfo{}));
}

TEST_F(EventsWindow, AnEmptyListHidesTheWindow) {
    open();
    receive(openList({}));
    EXPECT_FALSE(shown(window));
    EXPECT_THAT(toasts(), Contains("精彩活动未开放"));
}

TEST_F(EventsWindow, TheCumulativeTopUpPutsTakenTiersLastAndTakesWhatWasReached) {
    open({{"totalCharge", 0}});
    // Tier 2 is marked as taken, 30000 was charged, and the reward set 6 lies past the last one.
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
    receive(server::totalChargeActInfo{.charge_num = 30000, .remainSec = 90061, .list = {2}, .actIdx = 6});
    EXPECT_EQ(text(window + "/progress"), "已充值30000元宝");
    EXPECT_EQ(text(window + "/time"), "剩余时间：1天1时1分");
    EXPECT_EQ(text(window + "/rule"), "活动时间内累计充值可获得超值奖励");
    const std::pair<const char*, const char*> rows[] = {
        {"累计充值0元宝", "take"},         {"累计充值30000元宝", "take"},
        {"累计充值50000元宝", "未达成"},   {"累计充值100000元宝", "未达成"},
        {"累计充值300000元宝", "未达成"},  {"累计充值500000元宝", "未达成"},
        {"累计充值1000000元宝", "未达成"}, {"累计充值2000000元宝", "未达成"},
        {"累计充值10000元宝", "已领取"}};
    // Tiers not yet taken come first in rising order, and the taken one, 10000, goes to the end.
    // Row 2 therefore holds the 30000 tier and not the second one.
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(text(row(number) + "/cond"), rows[number - 1].first) << number;
        EXPECT_EQ(offer(row(number)), rows[number - 1].second) << number;
    }
    EXPECT_GT(node(row(2) + "/rewards").childCount(), 0u) << "a set past the last is the last";
    click(row(2) + "/take");
    // The request carries the tier's index, not the row's: row 2 asks for tier 3, because tier 2
    // has moved to the bottom.
    EXPECT_THAT(sent(), ElementsAre(request::totalChargeTakeReward{3}));

    // Reward set 0 means none at all, so the rows stay without items, unlike a number that is too
    // high, which falls back to the last set.
    receive(server::totalChargeActInfo{.charge_num = 30000, .remainSec = 0, .actIdx = 0});
    EXPECT_EQ(node(row(1) + "/rewards").childCount(), 0u) << "no reward set";
    EXPECT_EQ(text(window + "/time"), "剩余时间：0天0时0分");
}

TEST_F(EventsWindow, AResourceReturnOffersButtonsOnlyOnceSettledAndPutsTakeableTiersFirst) {
    open({{"resHZ", 0}});
    // With `calculated` at 0 no row has a button, not even for a tier that was reached or taken.
    receive(server::resHunZhuActInfo{.hunZhuNum = 300, .remainSec = 60, .list = {1}, .calculated = 0});
    EXPECT_EQ(text(window + "/progress"), "已累计获得：300魂珠碎片");
    for (int number = 1; number <= 5; ++number) EXPECT_EQ(offer(row(number)), "") << number;

    receive(server::resHunZhuActInfo{.hunZhuNum = 300, .remainSec = 60, .list = {1}, .calculated = 1});
    EXPECT_EQ(text(row(1) + "/cond"), "累计获得120魂珠碎片");
    // 300 shards reach three tiers. One is taken and goes last, the other two lead, and the
    // unreached ones stand between them.
    const char* offers[] = {"take", "take", "未达成", "未达成", "已领取"};
    for (int number = 1; number <= 5; ++number) EXPECT_EQ(offer(row(number)), offers[number - 1]) << number;
}

TEST_F(EventsWindow, TheRebateOffersATakeWhileRebatesAreLeftAndElseATopUp) {
    open({{"chargeRebate", 0}});
    receive(server::chargeRebateActInfo{
        .remainSec = 60, .list = {{.index = 1, .charge_num = 2, .taken_num = 1}}, .num = 0, .dayIdx = 130});
    // `num` is how many rebates may still be taken today. Row 1 has one open, 2 charged less 1
    // taken, but with 0 left for the day its button is locked, and so is the top-up of row 2.
    EXPECT_EQ(text(window + "/progress"), "今日还可领取0次");
    EXPECT_EQ(offer(row(1)), "领 取");
    EXPECT_FALSE(node(row(1) + "/state").get<Button>().interactable);
    EXPECT_EQ(offer(row(2)), "充 值");
    EXPECT_FALSE(node(row(2) + "/state").get<Button>().interactable);

    receive(server::chargeRebateActInfo{
        .remainSec = 60, .list = {{.index = 1, .charge_num = 2, .taken_num = 1}}, .num = 2, .dayIdx = 3});
    // The same counts with 2 left for the day: row 1 can be taken, and the top-up of row 2
    // unlocks.
    EXPECT_EQ(offer(row(1)), "take");
    click(row(1) + "/take");
    EXPECT_THAT(sent(), ElementsAre(request::chargeRebateTakeReward{1}));
    EXPECT_TRUE(node(row(2) + "/state").get<Button>().interactable);
    click(row(2) + "/state");
    EXPECT_TRUE(shown("topLayer/rechargePanel(Clone)"));
}

TEST_F(EventsWindow, TheRankingShowsThePlacesAndTheOwnPlace) {
    open({{"chargeRank", 0}});
    receive(server::chargeRankActInfo{.charge_num = 500,
                                      .remainSec = 60,
                                      .list = {{.index = 1, .name = "<b>甲</b>", .uid = "u1", .num = 300000}},
                                      .selfRank = 0,
                                      .calculated = 1});
    // The name must appear with its angle brackets as typed; read as markup it would turn bold and
    // lose them.
    EXPECT_EQ(text(rank(1) + "/name"), literal("<b>甲</b>")) << "a name is no markup";
    EXPECT_EQ(text(rank(1) + "/cost"), "充值300000元宝");
    // The reply names only the first place. The others are still drawn, with a placeholder for the
    // name and no amount.
    EXPECT_EQ(text(rank(2) + "/name"), "暂无");
    EXPECT_EQ(text(rank(2) + "/cost"), "");
    // `selfRank` 0 means that the player holds no place, so no row offers a reward even though the
    // ranking is settled.
    for (int place = 1; place <= 4; ++place) EXPECT_EQ(offer(rank(place)), "未达成") << place;
    EXPECT_EQ(text(window + "/myRank/rank"), "我的排名：<color=#00ff00>未上榜</color>");
    EXPECT_EQ(text(window + "/myRank/cost"), "充值元宝: <color=#ff0000>500</color>");
    EXPECT_FALSE(shown(window + "/progress"));

    // Holding a place is not enough: the take button for place 3 appears only when `calculated` is
    // 1, as the next reply shows.
    receive(server::chargeRankActInfo{.charge_num = 500, .remainSec = 60, .selfRank = 3, .calculated = 0});
    EXPECT_EQ(offer(rank(3)), "未达成");
    receive(server::chargeRankActInfo{.charge_num = 500, .remainSec = 60, .selfRank = 3, .calculated = 1});
    EXPECT_EQ(offer(rank(3)), "take");
    click(rank(3) + "/take");
    EXPECT_THAT(sent(), ElementsAre(request::chargeRankTakeReward{3}));
}

TEST_F(EventsWindow, EachInfoReplyDrawsItsAmountOnItsOwnPage) {
    // Each entry names a page, the reply meant for it, the text node to read and the words
    // expected there. The second digging page and the digging ranking get 1234 instead of 4321, so
    // an amount drawn from the wrong digging reply would be noticed.
    const struct {
        std::string id;
        wire::Message reply;
        std::string line, text;
    } pages[]{
        {"totalConsume", server::totalConsumeActInfo{.consume_num = 4321, .remainSec = 60}, "/progress",
         "已经消费4321元宝"},
        {"totalDigs", server::digsTotalActInfo{.digsNum = 4321, .remainSec = 60}, "/progress",
         "已挖宝4321次"},
        {"totalDigsTwo", server::digsTotalTwoActInfo{.digsNum = 1234, .remainSec = 60}, "/progress",
         "已挖宝1234次"},
        {"totalActive", server::totalActiveActInfo{.active_num = 4321, .remainSec = 60}, "/progress",
         "已获得4321活跃点"},
        {"resYm", server::resYuMaoActInfo{.yumaoNum = 4321, .remainSec = 60}, "/progress",
         "已累计获得：4321羽毛"},
        {"resBs", server::resBaoShiActInfo{.baoshiNum = 4321, .remainSec = 60}, "/progress",
         "已累计获得：4321宝石碎片"},
        {"resTJ", server::resTeJieActInfo{.teJieNum = 4321, .remainSec = 60}, "/progress",
         "已累计获得：4321特戒精华"},
        {"consumeRank", server::consumeRankActInfo{.consume_num = 4321, .remainSec = 60}, "/myRank/cost",
         "4321"},
        {"digsRank", server::digsRankActInfo{.digsNum = 1234, .remainSec = 60}, "/myRank/cost", "1234"},
    };
    // The last member is bound as `expected`, because the name `text` would hide the function that
    // reads a node.
    for (const auto& [id, reply, line, expected] : pages) {
        // The list holds just this event, so it is the first page of the menu and opens without a
        // click there.
        open({{id, 0}});
        receive(reply);
        EXPECT_EQ(events().currInfo(), id);
        // Only a part is compared, since the ranking line wraps the amount in a label and colour
        // tags.
        EXPECT_THAT(text(window + line), HasSubstr(expected)) << id;
        // Closed again so that every round opens the window afresh with a list of its own.
        click(window + "/Close");
    }
}

TEST_F(EventsWindow, TheCountdownRunsForThePageShownAndTheOnlineTimeCountsUp) {
    open({{"onlineGift", 0}});
    // 3599 seconds are 59 minutes and 59 seconds. This page counts up, so a single tick reaches
    // 3600 and turns the text into 1 hour.
    receive(server::onlinegiftActInfo{.onlineSec = 3599, .remainSec = 600});
    EXPECT_EQ(text(window + "/time"), "今日在线：0时59分");
    EXPECT_EQ(text(row(1) + "/cond"), "今日在线30分钟");
    wait(1.05);
    EXPECT_EQ(text(window + "/time"), "今日在线：1时0分");
    EXPECT_EQ(offer(row(2)), "未达成") << "the rows wait for the next reply";

    click(window + "/Close");
    wait(5);
    // The count stands at 3600 and not 3605: closing the window stopped it, while the last data is
    // kept.
    EXPECT_EQ(events().infoOf("onlineGift")->onlineSec, 3600);
    EXPECT_EQ(node(row(1) + "/rewards").childCount(), 0u) << "slots go back as the window hides";
}

TEST_F(EventsWindow, AReplyAfterTheWindowClosedShowsItAgain) {
    open({{"totalCharge", 0}});
    click(window + "/Close");
    // It is the page's reply, not the click, that shows the window. A late answer therefore brings
    // a closed one back.
    receive(server::totalChargeActInfo{.charge_num = 0, .remainSec = 60});
    EXPECT_TRUE(shown(window));
}

class EventsInPlay : public OnPracticeServer {};

TEST_F(EventsInPlay, ATopUpReachesATierThatIsTakenOnce) {
    console("events all");
    click("**/wonderfulActivities");
    settle();
    // One cell more than there are events, because the hidden one is counted among the children
    // too.
    EXPECT_EQ(node(menu).childCount(), 27u) << "a cell for each event, and the hidden one";
    EXPECT_EQ(RechargeFeedback::instance().currInfo(), "chargeRank");
    // A top-up of 30 counts as 3000 gold, enough for the tier at 0 but not for the one at 10000.
    RechargePanel::onRechargeByPrice(30);
    settle();
    click(menu + "/totalCharge");
    settle();
    EXPECT_EQ(text(window + "/progress"), "已充值3000元宝");
    // Row 1 is the tier at 0. Once taken it moves to the end as row 9, and the 10000 tier takes
    // its place, still out of reach.
    click(points + "/1/take");
    settle();
    EXPECT_EQ(text(points + "/9/cond"), "累计充值0元宝");
    EXPECT_EQ(text(points + "/9/state/Text"), "已领取");
    EXPECT_EQ(text(points + "/1/state/Text"), "未达成");
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace jade
