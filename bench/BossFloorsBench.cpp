/*
 * Describes seven boss windows as data: how to open each one, and which server message changes it
 * afterwards. The small openers above the table are shared by WINDOW_BUDGETS, which takes the
 * whole table, and by the STAYS_FLAT scenes, so both work on windows in the same state. Two of the
 * windows are tabs of the boss hub and are reached by a click, the others by a message alone.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// The seconds grow with the row, so no two rows run out together: 60 gives 60, 120 and so on up to
// 480, and the update's 30 gives 30 to 240.
server::bossInfo eightBosses(std::int64_t secLeft) {
    server::bossInfo list;
    for (int n = 1; n <= 8; ++n)
        list.list.push_back({fmt::format("首领{}", n), 100 * n, -50 * n, secLeft * n});
    return list;
}

server::bossQueryVariable sevenElites() {
    server::bossQueryVariable list;
    for (int n = 1; n <= 7; ++n)
        list.list.push_back({fmt::format("monster_{}", 10000 + n), 221, 600 * n, "醉卧沙场"});
    return list;
}

void talkTo(HeadlessClient& client, const char* npcId) {
    client.receive(server::taskOpenNpcPanel{npcId});
}

void openHubTab(HeadlessClient& client, const char* tab) {
    EventManager::Notify(events::openBattleBoos);
    // The click finds its toggle by node path, so the panel gets a frame to come up first. The tab
    // is the last name of that path, such as "score" or "elite", and must match the node's name.
    client.frame();
    client.click(fmt::format("uiLayer/BattleBossPanel(Clone)/toggleGroup/{}", tab));
}

void openScore(HeadlessClient& client) {
    openHubTab(client, "score");
    client.receive(server::bossforeshowBossScoreInfo{.curLv = 101, .nextLv = 100});
    client.receive(server::bossforeshowSuzerainInfo{.level = 14, .score = 90000});
}

void openElites(HeadlessClient& client) {
    openHubTab(client, "elite");
    client.receive(sevenElites());
}

// A row holds the name, the opener and a function that makes the update, so a message is built on
// demand rather than when the table is. An update may differ from what the opener sent, as the
// score's 15 and 80000 after 14 and 90000, or repeat it, as for the temple floors.
const bench::WindowCase windows[] = {
    {"boss home", [](HeadlessClient& client) { talkTo(client, "npc_82"); },
     []() -> wire::Message { return server::taskOpenNpcPanel{"npc_80"}; }},
    {"temple floors", [](HeadlessClient& client) { talkTo(client, "npc_50"); },
     []() -> wire::Message { return server::taskOpenNpcPanel{"npc_50"}; }},
    {"rebirth floors", [](HeadlessClient& client) { talkTo(client, "npc_54"); },
     []() -> wire::Message { return server::taskOpenNpcPanel{"npc_54"}; }},
    {"treasure dungeon", [](HeadlessClient& client) { client.receive(server::fubenMiBaoNum{.num = 2}); },
     []() -> wire::Message { return server::fubenMiBaoNum{.num = 1}; }},
    {"respawn list", [](HeadlessClient& client) { client.receive(eightBosses(60)); },
     []() -> wire::Message { return eightBosses(30); }},
    {"boss score", openScore,
     []() -> wire::Message { return server::bossforeshowSuzerainInfo{.level = 15, .score = 80000}; }},
    {"elite bosses", openElites, []() -> wire::Message { return sevenElites(); }},
};

WINDOW_BUDGETS(windows)

STAYS_FLAT(bossHome, talkTo(client, "npc_82"))
STAYS_FLAT(templeFloors, talkTo(client, "npc_50"))
STAYS_FLAT(rebirthFloors, talkTo(client, "npc_54"))
STAYS_FLAT(treasureDungeon, client.receive(server::fubenMiBaoNum{.num = 2}))
STAYS_FLAT(respawnList, client.receive(eightBosses(60)))
STAYS_FLAT(bossScore, openScore(client))
STAYS_FLAT(eliteBosses, openElites(client))

} // namespace
} // namespace jade
