/*
 * Lists the windows of a player's growth, such as titles, achievements and the boss handbook, with
 * the replies that fill them. Each window has a function that opens it and sends its data, and the
 * same functions serve both the table given to WINDOW_BUDGETS and the STAYS_FLAT checks. A change
 * to an opener or to a shared reply therefore affects both measurements.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "engine/ui/Toggle.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedEvents.h"
#include "module/Mars/MarsView.h"
#include "module/achievement/AchievementPanel.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

const server::titleTitleInfo ladder{.titleId = "title_9", .exploit = 7'500'000, .showFlag = 1};
const server::chenghaoQuery collection{
    .list = {"chenghao_1", "chenghao_2", "chenghao_12", "chenghao_15", "chenghao_19", "chenghao_23"},
    .nowId = "chenghao_2"};
const server::zhanshenQuery warGods{.cntLeft = 3, .secLeft = 125, .state = {2, 1, 1, 0, 0}};
// The ids and their states are separate lists of six entries each, so an id added to one needs a
// state in the other.
const server::bosstujianInfo dragons{
    .tujianIdList = {"cls_1_6", "sw_1_3", "wmjz_1_1", "yzw_1_0", "zmjz_1_0", "cyem_1_25"},
    .tujianstateList = {1, 1, 1, 2, 0, 1},
    .attrIdList = {1, 5},
    .tab = 1};
server::achieveAchieveInfo achievements() {
    server::achieveAchieveInfo info{.achieveScore = 12'000};
    // Ids that divide by 3 get -1 and the rest get 0, so 102 and 105 stand apart from the other
    // four.
    for (std::int64_t id : {101, 102, 103, 104, 105, 106})
        info.achieveInfo.push_back({id, id % 3 == 0 ? -1 : 0});
    return info;
}

// Sends the reply alone and shows no panel itself, unlike the openers below.
void openLadder(HeadlessClient& client) {
    client.receive(ladder);
}
void openCollection(HeadlessClient& client) {
    TitleSystemPanel::instance().show();
    client.receive(collection);
}
void openWarGods(HeadlessClient& client) {
    MarsView::instance().show();
    client.receive(warGods);
}
void openHandbook(HeadlessClient& client) {
    EventManager::Notify(events::openIllustratedPanel);
    client.receive(dragons);
}
void openAchievements(HeadlessClient& client) {
    AchievementPanel::instance().show();
    client.receive(achievements());
}
void openMedal(HeadlessClient& client) {
    // The medal is a tab of the achievements panel, so that panel is opened and filled first.
    openAchievements(client);
    AchievementPanel::instance().setTabIndex(AchievementPanel::MEDAL);
}

// Each row holds a name, an opener and a function that builds one more message. The medal row, for
// example, opens with a score of 12'000 and then sends 13'000.
const bench::WindowCase windows[] = {
    {"exploit titles", openLadder,
     []() -> wire::Message { return server::titleUpdateExploit{.num = 7'600'000}; }},
    {"title collection", openCollection, []() -> wire::Message { return collection; }},
    {"war gods", openWarGods, []() -> wire::Message { return warGods; }},
    {"boss handbook", openHandbook, []() -> wire::Message { return dragons; }},
    {"achievements", openAchievements,
     []() -> wire::Message {
         return server::achieveUpgradeRecord{.achieveInfo = {{102, -1}}};
     }},
    {"medal", openMedal, []() -> wire::Message { return server::achieveUpdateAchieveScore{.num = 13'000}; }},
};
WINDOW_BUDGETS(windows)

STAYS_FLAT(exploitTitles, client.receive(ladder))
STAYS_FLAT(titleCollection, openCollection(client))
STAYS_FLAT(warGods, openWarGods(client))
STAYS_FLAT(bossHandbook, openHandbook(client))
STAYS_FLAT(bossHandbookSeries, openHandbook(client); client.frame();
           client.node("uiLayer/IllustratedPanel(Clone)/tabs/4").get<Toggle>().setIsOn(true))
STAYS_FLAT(achievements, openAchievements(client))
STAYS_FLAT(medal, openMedal(client))

} // namespace
} // namespace jade
