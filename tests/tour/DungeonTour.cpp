#include "store/TaskManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

TEST_F(Tour, CityDefence) {
    for (const char* line : {"lv 70", "gold 3000", "item item_td_cjlp 3"}) console(line);
    wait(4); // Until the new level's figures have faded.
    TaskManager::openNpcPanel("npc_79");
    settle();
    const std::string entry = "uiLayer/ExpMission(Clone)";
    visit("city-defence", entry);
    click(entry + "/Quick");
    visit("city-defence-sweeps", "uiLayer/ExpMissionQuick(Clone)");
    click("uiLayer/ExpMissionQuick(Clone)/Close");

    click(entry + "/Enter");
    wait(1.5);
    const std::string tools = "mainUILayer/ExpMissionMini(Clone)/Content/";
    click(tools + "icon_1");
    click(tools + "icon_5");
    wait(2);
    visit("city-defence-toolbar", "mainUILayer/ExpMissionMini(Clone)");
    const std::string panel = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/fubenBody/ExpMissionTask(Clone)";
    visit("city-defence-panel", panel);
    click(panel + "/Tip");
    visit("city-defence-rules", "uiLayer/ExpMissionTip(Clone)");
    click("uiLayer/ExpMissionTip(Clone)");

    // A few of the first wave fall to the hunt, so that the reward has something to multiply.
    click("**/MainUI(Clone)/**/autoOnHook");
    wait(20);
    // What they dropped is offered to wear; the player turns it down.
    for (int offers = 0; offers < 10 && shown("topLayer/SpeedyEquipPanel(Clone)"); ++offers)
        click("topLayer/SpeedyEquipPanel(Clone)/Close");
    // Leaving early ends the run with what was earned, and offers it at a multiplier.
    click(panel + "/Exit");
    click("uiLayer/msgPanel(Clone)/**/confirm");
    wait(1.5);
    visit("city-defence-reward", "uiLayer/ExpMissionGift(Clone)");
    click("uiLayer/ExpMissionGift(Clone)/list/2");
    click("uiLayer/ExpMissionGift(Clone)/GetGift");
    settle();
    EXPECT_FALSE(shown("uiLayer/ExpMissionGift(Clone)")) << "claimed twice over";

    TaskManager::openNpcPanel("npc_79");
    settle();
    click(entry + "/Quick");
    click("uiLayer/ExpMissionQuick(Clone)/list/1/Enter");
    settle();
    EXPECT_FALSE(shown("uiLayer/ExpMissionQuick(Clone)")) << "swept";
}

TEST_F(Tour, Blacksmith) {
    console("lv 70");
    wait(4);
    TaskManager::openNpcPanel("npc_94");
    settle();
    visit("blacksmith", "uiLayer/BlacksmithPanel(Clone)");
}

TEST_F(Tour, SixPaths) {
    comeAtTheHourOf("ldlh_2"); // The first session of the day that has not passed by the tour's noon.
    console("lv 80");
    wait(4);
    TaskManager::openNpcPanel("npc_55");
    settle();
    visit("six-path-entry", "uiLayer/CommonMissionNpc(Clone)");
    click("uiLayer/CommonMissionNpc(Clone)/enter");
    wait(2);
    visit("six-path-tracker", "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/MiniView(Clone)");
    TaskManager::openNpcPanel("npc_56");
    settle();
    visit("six-path-floor", "uiLayer/SixSamsaraPanel(Clone)");
}

} // namespace
} // namespace jade
