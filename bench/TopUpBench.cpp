/*
 * Puts the windows around topping up under time budgets and under STAYS_FLAT. Each opener function
 * brings up one window and feeds it fixed messages through the client. The table pairs an opener
 * with the update that follows it, and the same openers then serve STAYS_FLAT, whose arguments use
 * a `client` that the macro has to supply. The gift box and the resource offer go through
 * STAYS_FLAT alone.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/giftOpen/GiftOpenPanel.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/vip/VipPanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// Four openers share these items, and two rows of the table send them again as the update, so
// those windows are redrawn with the items that they already hold.
const server::rewardGiftBagInfo fiveItems{.itemList = {{"equip_1_1_82", 1, 1, {.strengLv = 7}},
                                                       {"item_cjzs", 1, 1},
                                                       {"item_dhdsp", 1, 1},
                                                       {"item_dxfjh", 1, 1},
                                                       {"item_dhzsp", 1, 1}}};
const server::vipVipInfo vipFive{.vipLv = 5, .chargeCnt = 60'000, .takenInfo = {{1}, {2}}};
const server::monthCardQuery twoCards{.list = {{1, 1, 0}, {3, 0, 0}}, .cardId = 3, .remTime = 600'000};
const server::specialchargeInfo fourPacks{.list = {{1, 0}, {2, 1}, {3, 2}, {4, 0}}, .remainSec = 3600};
const server::chargestepInfo steps{.list = {{1, 2}, {2, 1}, {3, 0}}};

// The panel is shown before its messages arrive. The update in the table raises the 600 charged
// here to 3000, so the redraw has a change to take in.
void openFirstTopUp(HeadlessClient& client) {
    FirstChargePanel::instance().show();
    client.receive(fiveItems);
    client.receive(server::vipVipInfo{.chargeCnt = 600});
}
// No panel is shown by hand here: the messages alone have to bring the window up, the steps before
// the items.
void openDailyTopUp(HeadlessClient& client) {
    client.receive(steps);
    client.receive(fiveItems);
}
void openVip(HeadlessClient& client) {
    VipPanel::instance().show();
    client.receive(vipFive);
    client.receive(fiveItems);
}
void openMonthCards(HeadlessClient& client) {
    MonthCardPanel::instance().show();
    client.receive(twoCards);
}
void openPacks(HeadlessClient& client) {
    client.receive(fourPacks);
    client.receive(fiveItems);
}

// The lambdas name wire::Message as their result because they must convert to the plain function
// pointer in WindowCase; a deduced type would be that of the single message and would not convert.
const bench::WindowCase windows[] = {
    {"top-up", [](HeadlessClient&) { RechargePanel::open(); },
     []() -> wire::Message { return server::roleGold{12'345}; }},
    {"first top-up gift", openFirstTopUp,
     []() -> wire::Message { return server::vipVipInfo{.chargeCnt = 3000}; }},
    {"daily top-up", openDailyTopUp, []() -> wire::Message { return fiveItems; }},
    {"VIP", openVip,
     []() -> wire::Message { return server::vipVipLvChange{.vipLv = 6, .chargeCnt = 100'000}; }},
    {"month cards", openMonthCards, []() -> wire::Message { return twoCards; }},
    {"special packs", openPacks, []() -> wire::Message { return fiveItems; }},
};

WINDOW_BUDGETS(windows)

STAYS_FLAT(topUp, RechargePanel::open())
STAYS_FLAT(firstTopUp, openFirstTopUp(client))
STAYS_FLAT(dailyTopUp, openDailyTopUp(client))
STAYS_FLAT(vip, openVip(client))
STAYS_FLAT(monthCards, openMonthCards(client))
STAYS_FLAT(specialPacks, openPacks(client))
STAYS_FLAT(giftBox, GiftOpenPanel::openGift("g1", "item_equip_szsj2", 1))
STAYS_FLAT(resourceOffer, client.receive(server::lacksourcepushSell{"item_ym"}))

} // namespace
} // namespace jade
