/*
 * Takes the furnace and the synthesis window through their pages. The furnace test upgrades gem,
 * blood and jade in turn, and each upgrade acts on the tab that is open at that moment. The
 * synthesis test makes a piece, then meets a hint box for another suit; offers to wear new pieces
 * can cover its window, so they are closed before it goes on.
 */
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string furnace = "uiLayer/FurnacePanel(Clone)";
const std::string combination = "uiLayer/combination(Clone)";
const std::string betterEquipment = "topLayer/SpeedyEquipPanel(Clone)";

TEST_F(Tour, GodFurnace) {
    for (const char* line : {"lv 80", "furnace 5000"}) console(line);
    wait(1);
    click("**/MainUIFunc(Clone)/left/godFurnace/btnGodFurnace");
    click(furnace + "/Upgrade");
    settle();
    visit("furnace-gem", furnace);
    click(furnace + "/Blood");
    click(furnace + "/Upgrade");
    settle();
    visit("furnace-blood", furnace);
    click(furnace + "/Jade");
    click(furnace + "/Upgrade");
    settle();
    visit("furnace-jade", furnace);
    click(furnace + "/jadeView/deterLevelBody/levelBtn");
    visit("furnace-deterrence", furnace + "/jadeView/deterLevelView");
    click(furnace + "/jadeView/deterLevelView/Close");
    click(furnace + "/jadeView/switchBtn");
    visit("furnace-merits", furnace);
}

/// Pieces that are made or meant for melting down are offered to be worn, over the window; the player turns
/// the offers down.
class SynthesisTour : public Tour {
protected:
    void turnDownOffers() {
        // Closing one offer can bring up the next, so the closing repeats. The bound of ten ends
        // the loop if offers keep coming, and the check below then reports it instead of letting
        // the test hang.
        for (int offers = 0; offers < 10 && shown(betterEquipment); ++offers)
            click(betterEquipment + "/Close");
        EXPECT_FALSE(shown(betterEquipment));
    }
};

TEST_F(SynthesisTour, Synthesis) {
    for (const char* line : {"lv 60", "item equip_1_1_50 5", "item equip_1_9_1104 2"}) console(line);
    wait(1);
    turnDownOffers();
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/compound");
    visit("synthesis", combination);
    click(combination + "/combinationList/Viewport/Content/#1/BuildUp");
    settle();
    // The piece just made can raise an offer of its own, which would lie over the window during
    // the visit.
    turnDownOffers();
    visit("synthesis-made", combination);
    click(combination + "/suitList/Viewport/Content/#2");
    click(combination + "/combinationList/Viewport/Content/#1/BuildUp");
    // With the second suit chosen, the same button brings up the hint box, which is dismissed
    // before the God tab is clicked.
    visit("synthesis-open-day", combination + "/imgHindBg");
    click(combination + "/imgHindBg/btnHintOk");
    click(combination + "/God");
    visit("synthesis-god", combination);
}

} // namespace
} // namespace jade
