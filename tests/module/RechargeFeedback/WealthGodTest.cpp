/*
 * Drives the god-of-wealth page through taps and server messages and reads back its texts, toasts
 * and requests. Setup leaves the page open; an info message then sets the charged sum and the
 * tiers already drawn, a tap on Consume asks for the next tier, and a reward message starts the
 * rolling counter. Reading sent() also empties it, so an expectation covers what went out since
 * the last read.
 */
#include "module/RechargeFeedback/WealthGod.h"
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";
const std::string page = window + "/WealthGod";

server::marketActMgrOpenList openList(const std::vector<std::string>& ids) {
    server::marketActMgrOpenList list;
    for (const std::string& id : ids) list.list.push_back({.actId = id, .isNew = 0});
    return list;
}

// Tiers 1 to drawn are listed as taken, so drawn = 0 leaves the list empty and tier 1 is next. The
// 3725 seconds are 1 hour, 2 minutes and 5 seconds.
server::godWealthActInfo info(std::int64_t charged, int drawn,
                              std::vector<server::godWealthActInfo::TakeRecordEntry> records = {}) {
    server::godWealthActInfo reply{
        .charge_num = charged, .remainSec = 3725, .takeRecord = std::move(records)};
    for (int tier = 1; tier <= drawn; ++tier) reply.list.push_back(tier);
    return reply;
}

class GodOfWealth : public InWorld {
protected:
    // One list comes before the tap on the main menu and one after it. sent() then drops the
    // requests of those steps, or the exact match after the tap on the page would fail.
    void SetUp() override {
        InWorld::SetUp();
        receive(openList({"godOfWealth", "totalCharge"}));
        click("**/wonderfulActivities");
        receive(openList({"godOfWealth", "totalCharge"}));
        sent();
        click(menu + "/godOfWealth");
        EXPECT_THAT(sent(), ElementsAre(request::godWealthActInfo{}));
    }
    void haveGold(std::int64_t gold) { PlayerManager::setGlod(gold); }
    // Reads from num5 down to num1, the units, so leading zeros stay: 766 comes out as 00766.
    std::string counter() {
        std::string shown;
        for (int digit = 5; digit >= 1; --digit)
            shown += text(page + "/rollNumber/num" + std::to_string(digit));
        return shown;
    }
    bool drawTakesTaps() { return node(page + "/Consume").get<Button>().interactable; }
};

TEST_F(GodOfWealth, EachTierIsDrawnInOrderOnceTheTopUpAndTheGoldAllowIt) {
    struct Case {
        std::int64_t charged, gold;
        int drawn;
        std::vector<std::string> toasts;
        std::vector<wire::Message> requests;
    };
    // In the first case two tiers are drawn and the third asks for 3000, so 2500 charged leaves
    // 500 to go. Tier 3 costs 300 gold: 250 is refused, exactly 300 is enough, and the request
    // carries 3, the tier after the last one drawn.
    const Case cases[] = {
        {2500, 10000, 2, {"充值500元宝可喜迎财神"}, {}},
        {3000, 250, 2, {"喜迎财神需要300元宝"}, {}},
        {3000, 300, 2, {}, {request::godWealthTakeReward{3}}},
        {0, 10000, 0, {"充值1000元宝可喜迎财神"}, {}},
        {9000, 10000, 5, {}, {}}, // all drawn: a tap does nothing
    };
    for (const Case& each : cases) {
        wait(6); // the last case's toast has gone
        haveGold(each.gold);
        receive(info(each.charged, each.drawn));
        click(page + "/Consume");
        EXPECT_EQ(toasts(), each.toasts) << each.charged << " " << each.drawn;
        EXPECT_EQ(sent(), each.requests) << each.charged << " " << each.drawn;
    }
    EXPECT_EQ(text(page + "/Consume/txt1"), "已结束");
    EXPECT_EQ(text(page + "/txtChargeCondition"), "已达上限");
    EXPECT_EQ(text(page + "/txtGetRange"), "766~1088");
    EXPECT_FALSE(drawTakesTaps());
    EXPECT_TRUE(node(page + "/Consume").get<Image>().grey);

    receive(info(1000, 0)); // a new event opens the first tier again, on the very next info
    EXPECT_TRUE(drawTakesTaps());
    EXPECT_EQ(text(page + "/txtChargeCondition"), "本次喜迎财神需充值：>=1000");
    EXPECT_EQ(text(page + "/Consume/txtConsume"), "100");
    EXPECT_EQ(text(page + "/txtGetRange"), "108~188");
}

TEST_F(GodOfWealth, AWinRollsOnTheCounterAndStopsDigitByDigit) {
    receive(info(5000, 4));
    EXPECT_TRUE(shown(page + "/noRecord")) << "an empty list says so";
    EXPECT_FALSE(shown(page + "/rollNumber"));
    receive(server::godWealthTakeReward{.getGold = 1088});
    EXPECT_TRUE(shown(page + "/rollNumber"));
    EXPECT_FALSE(shown(page + "/Mark"));
    EXPECT_EQ(node(page + "/effect").childCount(), 1u);
    // Lands inside the roll, when the units have stopped at the 8 of 1088 and the rest is not
    // done.
    wait(2.05);
    EXPECT_EQ(text(page + "/rollNumber/num1"), "8") << "the units stop first";
    receive(server::godWealthTakeReward{.getGold = 766}); // a second result restarts the roll
    EXPECT_EQ(node(page + "/effect").childCount(), 1u) << "one effect, however many results";
    receive(info(5000, 5, {{.name = "<b>财</b>", .cost = 500, .got = 766}}));
    EXPECT_THAT(text(page + "/txtChargeCondition"), "本次喜迎财神需充值：>=5000")
        << "no redraw while it rolls";
    // Counted from the second result: a whole roll fits in 4.1 seconds, and the time spent on 1088
    // does not shorten it.
    wait(4.1);
    EXPECT_EQ(counter(), "00766");
    EXPECT_EQ(node(page + "/effect").childCount(), 0u);
    EXPECT_EQ(text(page + "/txtChargeCondition"), "已达上限") << "the end of the roll redraws";
    EXPECT_THAT(text(page + "/Record/Viewport/Content/1/element"), HasSubstr(literal("<b>财</b>")));
    EXPECT_FALSE(shown(page + "/noRecord"));
    EXPECT_THAT(text(page + "/Record/Viewport/Content/1/element"),
                HasSubstr("花了<color=#3AF805FF>500</color>元宝抽到了<color=#3AF805FF>766</color>"));
}

TEST_F(GodOfWealth, ReopeningTheWindowRedrawsWithTheNewInfo) {
    receive(info(1500, 0));
    EXPECT_EQ(text(page + "/txtOwnNum"), "本次喜迎财神累积充值：1500");
    // One second of the 3725 is gone by the time the text is read, so 5 becomes 4.
    EXPECT_EQ(text(page + "/txtRemin"), "1小时2分钟4秒后清零");
    click(window + "/Close");
    click("**/wonderfulActivities");
    receive(openList({"godOfWealth"})); // straight back on this page
    receive(info(2600, 1));
    EXPECT_EQ(text(page + "/txtOwnNum"), "本次喜迎财神累积充值：2600");
    EXPECT_EQ(text(page + "/txtChargeCondition"), "本次喜迎财神需充值：>=2000");

    // The top-up page opens although it stands second in this list.
    receive(openList({"godOfWealth", "totalCharge"})); // opens the first, the top-up
    EXPECT_EQ(RechargeFeedback::instance().currInfo(), "totalCharge");
    EXPECT_FALSE(shown(page)) << "another page closes it";
    // An info for a closed page must not bring it back.
    receive(info(2600, 1));
    EXPECT_FALSE(shown(page));
}

} // namespace
} // namespace jade
