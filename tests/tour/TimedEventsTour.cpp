/*
 * Visits the timed events: the entry panel, then the tracker that the main screen shows inside.
 * Most tests go through goTo(), which sets the clock, opens the event by console and follows its
 * popup to the NPC; the test then clicks the panel's enter button and waits for the map. The
 * temple needs no opening hour and is reached by its NPC alone. Some trackers and panels live
 * under other paths than the two shared ones.
 */
#include "common/CreatureTables.h"
#include "store/TaskManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string events = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/";

class TimedEventsTour : public Tour {
protected:
    /// Opens the event at its hour, which its entry panel and the main screen's clock then tell.
    void openAtItsHour(const std::string& key) {
        // The clock goes first because this may wait up to 61 seconds for the main screen to tell
        // the new hour; after the opening, that wait would use up the event's own time. An
        // activity without an opening time leaves the clock alone.
        comeAtTheHourOf(key);
        // The explicit std::string gives both list elements one type, which the braced list needs.
        // For "cbtx" the second command is "activity cbtx 0".
        for (const std::string& line : {std::string("lv 80"), "activity " + key + " 0"}) console(line);
    }
    /// Opens the event at its hour, and goes to its NPC by the popup that its opening brings.
    void goTo(const std::string& key) {
        openAtItsHour(key);
        wait(1);
        click("uiLayer/dailyActivityMini(Clone)/enter");
        wait(3); // The flight, and the slide.
    }
};

TEST_F(TimedEventsTour, KillRanking) {
    goTo("cbtx");
    visit("kill-ranking-entry", entry);
    click(entry + "/enter");
    wait(2);
    visit("kill-ranking-tracker", events + "chenbatianxia(Clone)");
    // Runs of kills come once the fight has begun, half a minute after the opening.
    wait(30);
    // The banner leaves by itself, so older toasts are cleared before the message is delivered.
    // visitNow() then looks at it without waiting, where visit() could let it run out.
    calm();
    receive(server::cbtxKillBroad{.killNum = 3,
                                  .killHuman = "夜雨",
                                  .killHumanJob = 2,
                                  .killHumanSex = 2,
                                  .dieHuman = "风清扬",
                                  .dieHumanJob = 1,
                                  .dieHumanSex = 1});
    wait(0.5);
    visitNow("kill-banner", "mainUILayer/MainUI(Clone)/KillView(Clone)");
}

TEST_F(TimedEventsTour, FlagBattle) {
    goTo("wzzc");
    visit("flag-entry", entry);
    click(entry + "/enter");
    wait(6);
    visit("flag-tracker", events + "CaptureTheFlag(Clone)");
    click(events + "CaptureTheFlag(Clone)/Tip");
    visit("flag-rules", "uiLayer/CaptureTheFlagTip(Clone)");
}

TEST_F(TimedEventsTour, MirageTemple) {
    for (const char* line : {"lv 80", "item item_token_h 200"}) console(line);
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_74"));
    wait(0.3);
    visit("temple-envoy", "uiLayer/TempleEnter(Clone)");
    click("uiLayer/TempleEnter(Clone)/Conversion");
    wait(0.5);
    visit("temple-exchange", "uiLayer/TempleConversion(Clone)");
    click("uiLayer/TempleConversion(Clone)/Close");
    wait(0.3);
    // The envoy's panel is opened afresh after the exchange, since entering needs its button.
    // ASSERT ends the test here if the panel cannot be opened, before the click looks for it.
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_74"));
    wait(0.3);
    click("uiLayer/TempleEnter(Clone)/Enter");
    wait(3);
    visit("temple-tracker", events + "Instance(Clone)");
}

TEST_F(TimedEventsTour, DemonInvasion) {
    goTo("mzrq");
    visit("demon-invasion-entry", entry);
    click(entry + "/enter");
    wait(3);
    visit("demon-invasion-tracker", events + "LeftRank(Clone)");
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_77"));
    wait(0.3);
    visit("secret-realm-entry", entry);
}

TEST_F(TimedEventsTour, GoldCarnival) {
    goTo("tjyb_2");
    visit("gold-carnival-entry", entry);
    click(entry + "/enter");
    wait(2);
    visit("gold-carnival-tracker", events + "LittleBox(Clone)");
}

TEST_F(TimedEventsTour, Tyrant) {
    goTo("bjjl_1");
    visit("tyrant-entry", entry);
    click(entry + "/enter");
    wait(3);
    visit("tyrant-tracker", events + "TyrantTrace(Clone)");
}

TEST_F(TimedEventsTour, TreasureSnatch) {
    goTo("mjdb");
    visit("snatch-entry", entry);
    click(entry + "/enter");
    wait(2);
    visit("snatch-tracker", events + "SecretAreaTrace(Clone)");
}

TEST_F(TimedEventsTour, StoneMaze) {
    std::string judge;
    // The judge is found by his job in the NPC table, not by a fixed id. With several matches the
    // last one counts; with none the id stays empty.
    for (const auto& [id, row] : excel::Npc)
        if (row->job == NpcJob::MazeRanking) judge = id;
    goTo("smmz");
    visit("maze-entry", entry);
    click(entry + "/enter");
    wait(7);
    visit("maze-tracker", "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/MiZhenView");
    TaskManager::taskOpenNpcPanel(judge);
    wait(0.3);
    click("uiLayer/shiMuMiZhen(Clone)/rankView/Dengji");
    wait(1);
    visit("maze-judge", "uiLayer/shiMuMiZhen(Clone)");
}

TEST_F(TimedEventsTour, DiamondMine) {
    // The items are in the bag before the event opens, so the overseer's panel already finds them.
    for (const char* line : {"item item_iron 6", "item item_p_gold 2"}) console(line);
    goTo("zskd");
    visit("mine-overseer", "topLayer/kuangdong(Clone)");
    click("topLayer/kuangdong(Clone)/kuangdong/into/Button");
    wait(2);
    visit("mine-tracker", "uiLayer/kuangdongtime(Clone)");
}

} // namespace
} // namespace jade
