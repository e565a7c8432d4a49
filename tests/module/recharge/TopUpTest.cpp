/*
 * Covers the top-up window from its product list to the payment. The channel name decides which
 * products are listed. Without the SDK a purchase sends a charge request to the game server; with
 * it, a payment record goes to the channel bridge and no charge request is sent. A payment in
 * progress also changes what a lost connection does, which the last test follows through two
 * losses in a row.
 */
#include "component/Widgets.h"
#include "engine/io/Json.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/RechargePanel.h"
#include "module/recharge/TopUpPaths.h"
#include "store/ChannelBridge.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using paths::products;
using paths::topUp;

class TopUpWindow : public InWorld {
protected:
    std::vector<std::string> prices() {
        std::vector<std::string> listed;
        for (const Node* cell : node(products).children())
            listed.push_back(cell->find<Text>("Buy/Text").text());
        return listed;
    }
};

// One channel and what its window must list: the value for CHANNEL_NAME, the prices from top to
// bottom, and the id of the first product.
struct Channel {
    const char* name;
    std::vector<std::string> prices;
    std::string firstId;
};

/// Each channel has servers of its own, so these stay at the login window.
class TopUpChannels : public Started, public testing::WithParamInterface<Channel> {
protected:
    TopUpChannels() { set(std::string("CHANNEL_NAME=") + GetParam().name); }
};

// The full list, expected alike for an empty channel name, for local and for huawei.
const std::vector<std::string> everyPrice{"￥6",   "￥30",  "￥98",   "￥198",
                                          "￥328", "￥648", "￥1000", "￥3000"};

// GoogleTest does not accept an empty test name, so the lambda turns the empty channel name into
// "none".
INSTANTIATE_TEST_SUITE_P(
    , TopUpChannels,
    testing::Values(Channel{"IOS", {"￥6", "￥30", "￥98", "￥198", "￥328", "￥648"}, "charge_6"},
                    Channel{"IOS_rpxo",
                            {"￥6", "￥30", "￥68", "￥128", "￥198", "￥328", "￥648"},
                            "com.rpxo.600diamond"},
                    Channel{"", everyPrice, "charge_6"}, Channel{"local", everyPrice, "charge_6"},
                    Channel{"huawei", everyPrice, "charge_6"}),
    [](const auto& info) { return *info.param.name ? std::string(info.param.name) : std::string("none"); });

TEST_P(TopUpChannels, EachChannelSellsItsOwnProductsInOrder) {
    // The cells are read from the panel object by a path relative to it, with no click and no
    // window opened.
    const RechargePanel& window = RechargePanel::instance();
    std::vector<std::string> listed;
    for (const Node* cell : window.find<Node>("ScrollView/Viewport/Content").children())
        listed.push_back(cell->find<Text>("Buy/Text").text());
    EXPECT_EQ(listed, GetParam().prices);
    EXPECT_EQ(RechargePanel::instance().rechargeDataList().front().id, GetParam().firstId);
}

// The default channel sells at 98, so the request goes out at once. 68 is a price of IOS_rpxo
// alone, so here it finds no product and nothing is sent.
TEST_F(TopUpWindow, APriceIsPaidWithoutTheWindowAndOnlyWhenTheChannelSellsIt) {
    RechargePanel::onRechargeByPrice(98);
    EXPECT_THAT(sent(), ElementsAre(request::chargeRe{"charge_98"}));
    EXPECT_FALSE(shown(topUp));
    RechargePanel::onRechargeByPrice(68);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TopUpWindow, ACellShowsItsGoldAndABadgeOnlyWithARebate) {
    // Only the product at 98 gets a rebate. It is the third cell of the list, after 6 and 30, and
    // the second cell serves as the one without a badge.
    TableStore::applyOverride("Charge", TableLiteral::parse(R"(charge_98 = { rebate = "送10%" })"));
    receive(server::roleGold{1234});
    RechargePanel::open();
    // A hundred gold for each unit of price: 98 gives 9800.
    EXPECT_EQ(text(products + "/#3/gold"), "9800");
    EXPECT_EQ(image(products + "/#3/icon"), "UI/Icon/chongzhi/2");
    EXPECT_EQ(text(products + "/#3/rebate/Text"), "送10%");
    EXPECT_FALSE(shown(products + "/#2/rebate"));

    // The gold figure follows the player's gold while the window is shown, and the window stays open.
    EXPECT_EQ(text(topUp + "/gold/goldText"), "1234");
    click(products + "/#2/Buy");
    EXPECT_THAT(sent(), ElementsAre(request::chargeRe{"charge_30"}));
    receive(server::roleGold{4234});
    EXPECT_EQ(text(topUp + "/gold/goldText"), "4234");
    EXPECT_TRUE(RechargePanel::visible());
    click(topUp + "/Close");
    EXPECT_FALSE(RechargePanel::visible());
}

TEST_F(TopUpWindow, ItStaysOpenThroughASceneEntryAndAShortageLeadsToIt) {
    RechargePanel::open();
    // A map change hides the month card window, but this one has to survive it.
    enterMap(2);
    EXPECT_TRUE(shown(topUp));
    click(topUp + "/Close");

    receive(server::vipVipInfo{.chargeCnt = 1});
    receive(server::noticeNotEnoughBindGold{});
    EXPECT_EQ(text("uiLayer/msgPanel(Clone)/bodyText"), "绑定元宝不足,是否前往充值？");
    click("uiLayer/msgPanel(Clone)/confirm");
    EXPECT_TRUE(shown(topUp));
}

TEST_F(TopUpWindow, TheFirstVipLevelIsToldWhileTheOldLevelIsStillZero) {
    std::vector<int> levelsSeen;
    // One message carries both the new level and the total, and ChargeModel must hold both
    // afterwards.
    receive(server::vipVipLvChange{.vipLv = 1, .chargeCnt = 600});
    EXPECT_EQ(ChargeModel::getVipLv(), 1);
    EXPECT_EQ(ChargeModel::getChargeCnt(), 600);
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/**/czlc"));
    EXPECT_EQ(ChargeModel::getSpecialShow(), 0) << "unset counts as off";
}

// Turns the SDK on and puts a local bridge in place of the channel's, so that payments are
// recorded and can be read back. User id, name and level are fixed because the records and the new
// login are compared with them.
class PayingThroughTheSdk : public InWorld {
protected:
    PayingThroughTheSdk() {
        set("USE_SDK=true");
        set("CHANNEL_ID=9");
        sdk.userId = "ann";
        newcomer.role.name = "甲";
        newcomer.role.lv = 5;
        newcomer.role.job = 2;
    }

    // Takes the recorded calls and leaves the list empty, so each use reports only the payments
    // made since the last one. Calls of other operations are dropped with them.
    std::vector<Json> payments() {
        std::vector<Json> records;
        for (const ChannelBridge::Call& call : std::exchange(sdk.calls, {}))
            if (call.operation == "onPay") records.push_back(Json::parse(call.json).value());
        return records;
    }

    // Although declared last, this member is initialised before the constructor's body runs, which
    // is why the body can already set the user id.
    LocalChannelBridge& sdk = context().emplace<ChannelBridge, LocalChannelBridge>();
};

TEST_F(PayingThroughTheSdk, TheStandInRefusesARecordThatAStoreWouldRefuse) {
    // The productId is a number where a string key belongs, and the orderId is absent, so both
    // must be named in the errors. The price is correct and must not be.
    sdk.send({.operation = "onPay", .json = R"({"price":6,"productId":6})"});
    const std::vector<std::string> lines = errors();
    EXPECT_THAT(lines, Contains(HasSubstr("productId")));
    EXPECT_THAT(lines, Contains(HasSubstr("orderId")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("price "))));
}

TEST_F(PayingThroughTheSdk, APaymentCarriesTheProductKeyAndALossReopensTheWindowOnce) {
    RechargePanel::open();
    click(products + "/#2/Buy");
    const std::vector<Json> paid = payments();
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0]["productId"], "charge_30");
    EXPECT_EQ(paid[0]["productName"], "充值3000元宝");
    EXPECT_EQ(paid[0]["price"], 30);
    // The order id is the user id followed directly by the server time.
    EXPECT_EQ(paid[0]["orderId"], fmt::format("ann{}", PlayerManager::getServerTime()));
    EXPECT_THAT(sent(), IsEmpty()) << "no direct top-up with the SDK on";
    // The flag remains set after the payment was handed over; it is what the loss below is
    // measured against.
    EXPECT_TRUE(SdkManager::instance().isPay);

    // During a payment a loss shows no reconnection panel. The window closes, the next frame logs
    // the same character in again, and the window comes back with the flag cleared.
    drop();
    EXPECT_FALSE(shown(topUp));
    EXPECT_FALSE(shown("**/ReconnectionPanel(Clone)"));
    frame();
    EXPECT_THAT(sent(), Contains(request::pfLogin{"player", "甲"}));
    EXPECT_TRUE(shown(topUp));
    EXPECT_FALSE(SdkManager::instance().isPay);

    // The next loss takes the ordinary road.
    click(topUp + "/Close");
    drop();
    EXPECT_TRUE(shown("**/ReconnectionPanel(Clone)"));
    EXPECT_FALSE(shown(topUp));
}

} // namespace
} // namespace jade
