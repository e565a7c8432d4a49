/*
 * Visits the windows and displays that concern bosses: the birth notice, the hub with its tabs and
 * score ladder, the boss frame, and the panels that NPCs open. Each test first raises the hero to
 * a level with the console, then reaches its window by a button, a console line or a server
 * message. Panels that share a path are closed between visits.
 */
#include "Tour.h"

#include "store/TaskManager.h"

namespace jade {

TEST_F(Tour, BossBorn) {
    openAllFeatures();
    console("lv 70");
    console("bossborn");
    wait(1);
    visit("boss-born", "mainUILayer/MainUI(Clone)/btnActivity(Clone)");
}

TEST_F(Tour, BossHub) {
    const std::string hub = "uiLayer/BattleBossPanel(Clone)";
    openAllFeatures();
    for (const char* line : {"lv 70", "vip 1"}) console(line);
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss");
    wait(1);
    visit("boss-hub-kill", hub);
    // The hub has already been visited as it opens, under the name for kill, so only the other
    // three tabs are clicked. The tab's name completes the visit's name: field gives
    // boss-hub-field.
    for (const char* tab : {"field", "user", "elite"}) {
        click(hub + "/toggleGroup/" + tab);
        wait(1);
        visit(std::string("boss-hub-") + tab, hub);
    }
}

TEST_F(Tour, BossScore) {
    const std::string hub = "uiLayer/BattleBossPanel(Clone)";
    openAllFeatures();
    // A level above the least that may trade, so that the trade is still offered after one; the score that it
    // brings then buys the first eleven levels of the ladder.
    for (const char* line : {"lv 102", "bindmoney 2000000"}) console(line);
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss");
    click(hub + "/toggleGroup/score");
    settle();
    // The score panel is a child of the hub, so its path is used only after the score tab has been
    // clicked and has settled.
    const std::string score = hub + "/BattleBossScorePanel(Clone)";
    click(score + "/convert/exchange");
    settle();
    for (int dot = 1; dot <= 11; ++dot) {
        click(fmt::format("{}/ladder/pages/page1/{}/promote", score, dot));
        // Each promotion settles before the next button is clicked, from 1 up to and including 11.
        settle();
    }
    wait(1);
    visit("boss-hub-score", hub);
}

TEST_F(Tour, BossFrame) {
    console("lv 90");
    console("map 221 150 0");
    wait(2);
    // The hero is sent to the map first and gets two seconds there before the boss's owner is
    // called up.
    console("bossowner");
    wait(1);
    visit("boss-frame", "mainUILayer/BossHead(Clone)");
}

TEST_F(Tour, BossFloors) {
    const std::string shared = "uiLayer/CommonMissionNpc(Clone)";
    for (const char* line : {"lv 90", "vip 1", "item item_zssd 2"}) console(line);
    // Feeds the client the server's own message to open an NPC's panel, so no walk to the NPC is
    // needed.
    const auto talkTo = [&](const std::string& npcId) {
        receive(server::taskOpenNpcPanel{npcId});
        settle();
    };
    talkTo("npc_80");
    visit("boss-home", shared);
    click(shared + "/close");
    talkTo("npc_50");
    visit("temple-floors", "uiLayer/UnknownMission(Clone)");
    click("uiLayer/UnknownMission(Clone)/close");
    talkTo("npc_54");
    visit("rebirth-floors", "uiLayer/ReincarnationMission(Clone)");
    click("uiLayer/ReincarnationMission(Clone)/close");
    talkTo("npc_71");
    visit("treasure-dungeon", shared);
    click(shared + "/close");

    // This NPC uses the shared panel too, which is why the previous one was closed. Here it only
    // serves as the way in.
    talkTo("npc_48");
    click(shared + "/enter");
    wait(2);
    visit("boss-respawns", "mainUILayer/BossRefreshTime(Clone)");
}

} // namespace jade
