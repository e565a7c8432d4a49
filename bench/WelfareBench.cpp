/*
 * Puts the reward and treasure windows under time budgets and under STAYS_FLAT. The openers choose
 * a page or tab on a shared panel instance where one is needed, and send the client the data for
 * it. The table adds the update that each window is redrawn after. Helpers build the larger
 * messages, so that an opener and an update can send equal content.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Toggle.h"
#include "harness/LoginRoad.h"
#include "module/precious/PreciousPanel.h"
#include "module/rewardHall/RewardHallPanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// Both lists get 20 rows that alternate between two ids: even rows name a piece of equipment, odd
// rows an item.
server::digsRecord digRecords() {
    server::digsRecord record{.groupIndex = 1, .score = 400, .freeTime = 0};
    for (int i = 0; i < 20; ++i) {
        record.selfRecord.push_back(i % 2 ? "item_tjsp" : "equip_1_1_105");
        record.serverRecord.push_back({i % 2 ? "item_ym" : "equip_2_6_105", "星岭霜郎"});
    }
    return record;
}

server::redpacketReqInfo pool() {
    server::redpacketReqInfo state{
        .totalGold = 8000, .donateNum = 1000, .snatchTimes = 2, .cntDown = 30, .firstSnatch = -1};
    // The amounts alternate in sign: four entries of -88 and three of 500, so both kinds of row
    // are drawn.
    for (int i = 0; i < 7; ++i) state.snatchList.push_back({"星岭霜郎", i % 2 ? 500 : -88});
    // The ranking is built in descending order, from 60000 for the first down to 60000 - 4000 * 14
    // = 4000 for the fifteenth. A sixteenth row would come to 0.
    for (int i = 0; i < 15; ++i)
        state.donateRank.push_back({"u" + std::to_string(i), "星岭霜郎", 60000 - 4000 * i});
    return state;
}

// The page is set before the records are received, so that it is already chosen when they reach
// the panel. The shop and the warehouse keep the same order.
void openDigging(HeadlessClient& client) {
    PreciousPanel::instance().currPage = PreciousPanel::dig;
    client.receive(digRecords());
}
void openShop(HeadlessClient& client) {
    PreciousPanel::instance().currPage = PreciousPanel::shop;
    client.receive(digRecords());
}
void openWarehouse(HeadlessClient& client) {
    PreciousPanel::instance().currPage = PreciousPanel::warehouse;
    client.receive(digRecords());
    // The update in the table names the same bagEnum, 3, so it changes the bag that is filled
    // here. Counts run from 1 to 60 along with the index, which makes the slots differ in their
    // text.
    server::bagList list{.bagEnum = 3};
    for (int i = 1; i <= 60; ++i)
        list.list.push_back(
            {.grid = "w" + std::to_string(i), .id = "item_experience_L", .index = i, .cnt = i});
    client.receive(list);
}
void openRedPackets(HeadlessClient& client) {
    client.receive(pool());
}
void openRefining(HeadlessClient& client) {
    client.receive(server::exprefineRefineInfo{.remainSec = 7200, .times = 2});
}
void openHall(HeadlessClient& client) {
    RewardHallPanel::instance().show();
    client.receive(server::dailysignSignInfo{0, 7});
}
// The hall has to be open first, as the toggle is looked up inside its panel. The tab number
// completes the path: 2 gives "Reward/Viewport/Grid/RewardHallToggle2".
void openHallPage(HeadlessClient& client, int tab) {
    openHall(client);
    RewardHallPanel::instance()
        .find<Toggle>("Reward/Viewport/Grid/RewardHallToggle" + std::to_string(tab))
        .setIsOn(true);
}
void openOnline(HeadlessClient& client) {
    openHallPage(client, 2);
    client.receive(server::onlinerewardOnlineInfo{.onlinesec = 1000, .lastweekGold = 50, .takenInfo = {{1}}});
}
// The call of frame(40) is part of the opener, so its cost counts towards the time of the first
// opening.
void openLoginDays(HeadlessClient& client) {
    openHallPage(client, 3);
    client.receive(server::onlinerewardSevenDayInfo{.takenInfo = {{1, 2}, {2, 1}}});
    client.frame(40);
}

const bench::WindowCase windows[] = {
    {"treasure digging", openDigging, []() -> wire::Message { return digRecords(); }},
    {"points shop", openShop, []() -> wire::Message { return server::digsBuy{300}; }},
    {"treasure warehouse", openWarehouse,
     []() -> wire::Message { return server::bagUpdate{.bagEnum = 3, .delList = {1}}; }},
    {"red-packet war", openRedPackets, []() -> wire::Message { return pool(); }},
    {"experience refining", openRefining, []() -> wire::Message { return server::exprefineRefineExp{3}; }},
    {"reward hall", openHall,
     []() -> wire::Message {
         return server::dailysignSignInfo{1, 8};
     }},
    {"online rewards", openOnline,
     []() -> wire::Message { return server::onlinerewardOnlineInfo{.onlinesec = 2000}; }},
    {"login days", openLoginDays,
     []() -> wire::Message {
         // Against the opener's data, the second entry goes from 1 to 2 and a third is added.
         return server::onlinerewardSevenDayInfo{.takenInfo = {{1, 2}, {2, 2}, {3, 1}}};
     }},
};

WINDOW_BUDGETS(windows)

STAYS_FLAT(treasureDigging, openDigging(client))
STAYS_FLAT(pointsShop, openShop(client))
STAYS_FLAT(treasureWarehouse, openWarehouse(client))
STAYS_FLAT(redPackets, openRedPackets(client))
STAYS_FLAT(experienceRefining, openRefining(client))
STAYS_FLAT(rewardHall, openHall(client))
STAYS_FLAT(onlineRewards, openOnline(client))
STAYS_FLAT(loginDays, openLoginDays(client))

} // namespace
} // namespace jade
