/*
 * Tours the daily calendar and what lies around it: a timed dungeon, the siege, worship, the
 * teleporter, offline gains and the experience meter. Buttons of the activity bar open some
 * windows, while others come from NPC panels, console lines or a server message. Most steps close
 * their window before the next opens, and several waits let timed displays pass or appear.
 */
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/mission/FubenTables.h"
#include "module/offline/OfflinePanel.h"
#include "store/TaskManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

// Ends in a slash, so a button's name is appended directly, while paths below calendar bring their
// own slash.
const std::string bar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/";
const std::string calendar = "uiLayer/dailyActivity(Clone)";

TEST_F(Tour, Calendar) {
    for (const char* line : {"lv 70", "points 120"}) console(line);
    click(bar + "activity");
    settle();
    click(calendar + "/box/box_1/item");
    wait(11); // The chest's contents are offered for a while, over the windows.
    visit("calendar-daily", calendar);
    // Page 1 is missing here because it was visited above as calendar-daily.
    for (const std::string page : {"2", "3", "4"}) {
        click(calendar + "/page_" + page);
        visit("calendar-page" + page, calendar);
    }
    // The loop leaves page 4 open, so the first page is brought back before an entry of its list
    // is clicked.
    click(calendar + "/page_1");
    click(calendar + "/listArea/list/Viewport/Content/#1/body");
    visit("calendar-detail", "uiLayer/dailyActivityTip(Clone)");
    click("uiLayer/dailyActivityTip(Clone)/bg/Close");
    click(calendar + "/Close");

    click(bar + "expedition");
    visit("expedition", "uiLayer/MoonIsland(Clone)");
    click("uiLayer/MoonIsland(Clone)/Close");

    console("activity hdfb 0");
    wait(1);
    visit("activity-popup", "uiLayer/dailyActivityMini(Clone)");
}

TEST_F(Tour, DailyDungeons) {
    for (const char* line : {"lv 70", "item item_fb 2"}) console(line);
    // The activity is set on the shared panel by hand, since this test never opens the calendar,
    // and it is in place before the NPC's panel opens.
    DailyActivityPanel::instance().activityId = "hdfb";
    TaskManager::openNpcPanel("npc_49");
    settle();
    visit("daily-dungeon", "uiLayer/DailyMission(Clone)");
    click("uiLayer/DailyMission(Clone)/Enter");
    wait(1.5);
    // The last minute and a half of the run: the hero fells a few of the guards, and stops.
    practiceServer.setForward(excel::Fuben.at(2)->minute * 60 - 90);
    const std::string hunt = "**/MainUI(Clone)/**/autoOnHook";
    click(hunt);
    wait(12);
    // The same button starts the hunt and stops it, 12 seconds apart. With the 33 seconds that
    // follow, the waits use 45 of the 90 seconds left.
    click(hunt);
    wait(33);
    visit("daily-dungeon-tracker",
          "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/fubenBody/DailyMissionMini(Clone)");
    visit("daily-dungeon-countdown", "uiLayer/DailyMissionCountDown(Clone)");
}

TEST_F(Tour, Siege) {
    // The castle's button waits for the fourth day of the server, that of the first siege.
    for (const char* line : {"lv 70", "day 4", "item item_gcl 1"}) console(line);
    click(bar + "emperorWar");
    settle();
    visit("siege", "uiLayer/ShobakPanel(Clone)");
    click("uiLayer/ShobakPanel(Clone)/getAward");
    visit("siege-rules", "uiLayer/ShobakPanel(Clone)/siegeRules");
    // The same button is clicked again once the rules have been visited, before the attackers are
    // asked for.
    click("uiLayer/ShobakPanel(Clone)/getAward");
    click("uiLayer/ShobakPanel(Clone)/attkGuild");
    settle();
    visit("siege-attackers", "topLayer/TipDecPanel(Clone)");
    // An open bubble takes the next tap just to close itself, so one is spent near the corner of
    // the screen before applyAttack is clicked.
    tap({2, 2});
    click("uiLayer/ShobakPanel(Clone)/applyAttack");
    settle();
    visit("siege-apply", "uiLayer/applyView(Clone)");
}

TEST_F(Tour, WorshipTeleporterAndHunting) {
    for (const char* line : {"lv 85", "gold 3000"}) console(line);
    TaskManager::openNpcPanel("npc_72");
    settle();
    wait(0.3);
    visit("worship", "uiLayer/CastellanWorship(Clone)");
    click("uiLayer/CastellanWorship(Clone)/GoldWorship");
    settle();
    wait(0.2); // Until the worship panel has slid away.
    visit("worship-gold", "uiLayer/HintBox(Clone)");
    // The question is answered with Cancel, so the tour goes on to the teleporter without
    // confirming the worship.
    click("uiLayer/HintBox(Clone)/Cancel");

    TaskManager::openNpcPanel("npc_8");
    settle();
    visit("teleporter", "topLayer/TransferNPC(Clone)");
    click("topLayer/TransferNPC(Clone)/Close");

    // The gains are handed to the client as a server message, so the hero need not have been away.
    receive(server::offlineQuery{
        .list = {{.id = "item_exp", .bind = 1, .cnt = 6400}, {.id = "item_neigongExp", .cnt = 1400}}});
    OfflinePanel::setBuffTime(401, 3600);
    wait(1.1);
    visit("offline", "uiLayer/Offline(Clone)");
    click("uiLayer/Offline(Clone)/Root/QuickUse");
    visit("offline-quick-use", "uiLayer/OfflineQuickUse(Clone)");
    click("uiLayer/OfflineQuickUse(Clone)/Close");
    click("uiLayer/Offline(Clone)/Root/Close");

    console("map 360");
    wait(6);
    visit("exp-meter", "mainUILayer/ExpPerMin(Clone)");
}

} // namespace
} // namespace jade
