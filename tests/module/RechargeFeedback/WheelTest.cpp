/*
 * Plays the two wheel pages of the recharge window with server messages and taps, and checks the
 * requests, texts and angle that follow. An info message brings the charge and scores that decide
 * whether the start button takes touches. A tap on it spins for 1.9 seconds, or not at all when
 * the animation is skipped, and then sends the draw; the result turns the wheel to its sector.
 * Reading sent() empties it, so some calls stand alone to drop earlier requests.
 */
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/RechargeFeedback/TurnTable.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string page = window + "/LuckyWheel";
const std::string mystery = window + "/MseteryWheel";

server::marketActMgrOpenList openList(const std::vector<std::string>& ids) {
    server::marketActMgrOpenList list;
    for (const std::string& id : ids) list.list.push_back({.actId = id, .isNew = 0});
    return list;
}

server::luckyTurnTableActInfo lucky(std::int64_t charge, std::int64_t x, std::int64_t y,
                                    std::vector<server::WheelWin> records = {}) {
    return {.chargeNum = charge,
            .consumeNum = 300,
            .XScore = x,
            .YScore = y,
            .dayRemain = 3725,
            .remainSec = 86400,
            .turnRecord = std::move(records)};
}

// Draws are numbered from 1 in the order given: {3, 5, 2} becomes (1, 3), (2, 5), (3, 2), and an
// empty list gives a result with no draws.
server::luckyTurnTableTurn result(std::vector<int> sectors) {
    server::luckyTurnTableTurn turn;
    int index = 0;
    for (int sector : sectors) turn.posTbl.push_back({.index = ++index, .pos = sector});
    return turn;
}

class Wheels : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        receive(openList({"luckyTurnTable", "mysteryTurnTable"})); // the list of scene entry, for the menu
        click("**/wonderfulActivities");
        receive(openList({"luckyTurnTable", "mysteryTurnTable"}));
        // Contains leaves room for other requests sent while the window opens; the read also
        // clears them for the tests.
        EXPECT_THAT(sent(), Contains(request::luckyTurnTableActInfo{}));
    }
    float angle() { return node(page + "/StartLotteryImg").getRotate(); }
    bool startTakesTouches() { return node(page + "/StartLottery").get<Image>().takesHits; }
};

TEST_F(Wheels, ASpinSendsItsRequestAfterOnePointNineSecondsAndStopsOnTheLastSector) {
    const std::string name = "<color=#FF0000>风</color>";
    receive(lucky(5000, 12, 12, {{.name = name, .itemId = "item_yb5000", .cnt = 1}}));
    EXPECT_EQ(text(page + "/describe1"), "“幸”数量：12       “运”数量：12");
    EXPECT_EQ(text(page + "/describe2"), "当前充值5000元宝    消耗300元宝");
    EXPECT_EQ(text(page + "/describe3"), "每次抽奖需要“幸”1个+“运”1个");
    EXPECT_THAT(text(page + "/Record/Viewport/Content/1/dataText"), HasSubstr(literal(name)))
        << "a player's name is shown as typed, not as markup";
    EXPECT_FALSE(shown(page + "/noRecord"));
    EXPECT_TRUE(startTakesTouches());

    click(page + "/StartLottery");
    EXPECT_FALSE(startTakesTouches());
    // 1.8 and then 0.15 seconds put the two reads on either side of the 1.9 second mark. The
    // number of draws is settled when the request goes out, not at the tap on start.
    wait(1.8);
    EXPECT_THAT(sent(), IsEmpty());
    click(page + "/TenLottery"); // switched on during the spin, it changes the request
    wait(0.15);
    EXPECT_THAT(sent(), ElementsAre(request::luckyTurnTableTurn{.num = 10}));

    // Of several draws the last sets the angle. The stops fit -(45 * sector - 22.5), so sector 2
    // gives -67.5 and sector 6 gives -247.5.
    receive(result({3, 5, 2}));
    wait(0.6);
    EXPECT_FLOAT_EQ(angle(), -67.5F);
    EXPECT_TRUE(startTakesTouches()) << "the redraw after the result gives the button back";
}

TEST_F(Wheels, DrawsOnlyWhatTheConditionsAllow) {
    receive(lucky(4999, 20, 20));
    EXPECT_FALSE(startTakesTouches()) << "short of the top-up that the wheel asks for";
    EXPECT_TRUE(node(page + "/StartLotteryImg").get<Image>().grey);

    // Leaves the wheel and comes back to it; requests from the two switches are dropped before the
    // next check.
    click(window + "/menu/Content/mysteryTurnTable");
    click(window + "/menu/Content/luckyTurnTable");
    sent();
    // One point short of ten of both kinds, though enough for a single draw.
    receive(lucky(5000, 9, 9));
    click(page + "/TenLottery");
    EXPECT_TRUE(shown(page + "/TenLottery/Image"));
    EXPECT_TRUE(shown(page + "/CancelAnimationimg/Image")) << "a ten-draw skips the spin";
    click(page + "/StartLottery");
    EXPECT_THAT(toasts(), ElementsAre("暂不满足十连抽条件！"));
    EXPECT_THAT(sent(), IsEmpty());

    // Ten draws are switched off and the skip is set by its own button, so a request for one draw
    // goes out with no wait.
    click(page + "/TenLottery");
    click(page + "/CancelAnimationimg");
    click(page + "/StartLottery");
    EXPECT_THAT(sent(), ElementsAre(request::luckyTurnTableTurn{.num = 1})) << "sent at once, without a spin";
}

TEST_F(Wheels, TenDrawsAtAPriceFromTheServersTablesAreCountedInSixtyFourBits) {
    // Ten draws now cost 10 * 300000000 = 3000000000 of the X score, exactly what the player has
    // and beyond the 2147483647 that 32 signed bits hold. The Y price stays at 1, so 10 is exact
    // too.
    TableStore::applyOverride("Define", TableLiteral::parse("luckTurnX = {val = 300000000}"));
    receive(lucky(5000, 3'000'000'000, 10));
    click(page + "/TenLottery"); // a ten-draw skips the spin
    sent();
    click(page + "/StartLottery");
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(sent(), ElementsAre(request::luckyTurnTableTurn{.num = 10}));
}

TEST_F(Wheels, TheMysteryWheelCountsPointsAndItsCountdownStopsAtZero) {
    click(window + "/menu/Content/mysteryTurnTable");
    EXPECT_THAT(sent(), ElementsAre(request::mysteryTurnTableActInfo{}));
    // 2999 is one point short of a draw. The countdown text follows dayRemain, here 2, and not the
    // 600 of remainSec; after 3.5 seconds it has to stand at 0 rather than go below.
    receive(server::mysteryTurnTableActInfo{
        .chargeNum = 0, .consumeNum = 0, .score = 2999, .dayRemain = 2, .remainSec = 600, .turnRecord = {}});
    EXPECT_TRUE(shown(mystery));
    EXPECT_FALSE(shown(page));
    EXPECT_EQ(text(mystery + "/describe1"), "我的元宝积分：2999");
    EXPECT_EQ(text(mystery + "/describe3"), "3000积分可抽奖一次");
    EXPECT_TRUE(shown(mystery + "/noRecord")) << "an empty list says so";
    EXPECT_FALSE(node(mystery + "/StartLottery").get<Image>().takesHits);
    wait(3.5);
    EXPECT_EQ(text(mystery + "/ClearCountDown"), "0秒后清零");

    click(window + "/menu/Content/luckyTurnTable");
    click(window + "/menu/Content/mysteryTurnTable");
    receive(server::mysteryTurnTableActInfo{
        .chargeNum = 0, .consumeNum = 0, .score = 3000, .dayRemain = 60, .remainSec = 600, .turnRecord = {}});
    sent();
    click(mystery + "/StartLottery");
    wait(2);
    EXPECT_THAT(sent(), ElementsAre(request::mysteryTurnTableTurn{.num = 1}));
}

TEST_F(Wheels, AResultWithoutASectorOfTheWheelIsLoggedAndSkipped) {
    receive(lucky(5000, 5, 5));
    // First no draw at all, then sector 9, which a wheel with 45 degrees to a sector does not
    // have. Both are logged and the angle stays where it was.
    receive(result({}));
    receive(result({9}));
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_FLOAT_EQ(angle(), 0);
}

TEST_F(Wheels, ASpinGoesOnAfterTheWindowCloses) {
    receive(lucky(5000, 5, 5));
    click(page + "/StartLottery");
    // 0.5 and 1.5 seconds make 2, past the end of the spin, so the request goes out with the
    // window closed. The hidden wheel still turns to the late result.
    wait(0.5);
    click(window + "/Close");
    EXPECT_FALSE(shown(window));
    wait(1.5);
    EXPECT_THAT(sent(), ElementsAre(request::luckyTurnTableTurn{.num = 1}));
    receive(result({6}));
    wait(0.2);
    EXPECT_FLOAT_EQ(angle(), TurnTable::stopAngle(6));
    EXPECT_FLOAT_EQ(TurnTable::stopAngle(6), -247.5F);
    EXPECT_FALSE(shown(window)) << "a result does not open the window";
}

} // namespace
} // namespace jade
