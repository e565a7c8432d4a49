/*
 * Follows the hero through the main screen and the prompts that rise over it: fight mode, better
 * equipment, revival and a treasure hunt. Where the moment of a change is not known beforehand,
 * the steps poll for a condition, such as a prompt appearing or the hero having walked far enough.
 * The player's store is read as well as the screen, to show that the offered weapon was really put
 * on.
 */
#include "common/NpcPlacement.h"
#include "module/promptBox/TreasurePanel.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string screen = "mainUILayer/MainUI(Clone)/";

TEST_F(Tour, MainScreen) {
    standOnTheSquare();
    console("lv 60");
    console("buff 302");
    wait(2.5); // The features that have opened are celebrated, which raises the menu.
    visit("main-screen", screen);
    standAside();
    click(screen + "heroHead/atkPatternBg");
    visit("pk-mode", "uiLayer/PKMode");
    click("uiLayer/PKMode/btn2");
    settle();
    EXPECT_EQ(text(screen + "heroHead/atkPatternBg"), "组队");

    const std::string offer = "topLayer/SpeedyEquipPanel(Clone)/";
    console("item equip_1_1_60");
    visit("better-equipment", offer);
    click(offer + "Equip");
    settle();
    EXPECT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->id, "equip_1_1_60");

    const std::string revive = "topLayer/RelivePanel(Clone)/";
    console("hurt 99999999");
    // This has to be an ASSERT, because the visit and the click on btnHome need the prompt to be
    // there.
    ASSERT_TRUE(waitUntil([&] { return shown(revive); }));
    visit("revive", revive);
    click(revive + "btnHome");
    EXPECT_TRUE(waitUntil([&] { return !shown(revive); }));
}

TEST_F(Tour, TreasureMap) {
    const std::string prompt = "topLayer/TreasurePanel(Clone)/", move = "uiLayer/SpeedyMovePanel(Clone)/",
                      bar = "uiLayer/SchedulePanel(Clone)";
    console("item item_treasure_1");
    // The prompt is opened for one stack, named by item id and grid, so the item must already be
    // in the bag when this line looks it up.
    TreasurePanel::open("item_treasure_1", BagManager::getItemById("item_treasure_1")->grid);
    frame();
    click(prompt + "TreasurePanelBg/treasure");
    settle();
    // The walk leaves the village by the southern road, past the fisherman, who is out of sight above the
    // hero once he is this far.
    const double fisherman = npc::getMapNpcs(1).at("npc_6").z;
    // z falls as the hero walks south. If the fisherman stood at z -100, the wait would end once
    // the hero was below -520.
    ASSERT_TRUE(waitUntil([&] { return GameScene::hero()->z < fisherman - 420; }, 10));
    visit("treasure-map", prompt);
    visit("quick-move", move);
    click(move + "move/Button");
    ASSERT_TRUE(waitUntil([&] { return shown(bar); }));
    visit("digging", bar);
    EXPECT_TRUE(waitUntil([&] { return !shown(prompt); }));
}

} // namespace
} // namespace jade
