/*
 * Goes through the washing, breaking-down and shifting tabs of the refining window. The same
 * picker serves the tabs, switched between worn and bag pieces, so the rows clicked depend on
 * which of the two is open. A washing is followed from its result to its saving, and the last step
 * moves the worn ring's washing to a ring in the bag.
 */
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"
#include "module/shop/TradeRoads.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string refining = "uiLayer/EquipBaptizePanel(Clone)";
const std::string refineTab = refining + "/EquipBaptize(Clone)";
const std::string picker = refining + "/equipSelectNode/equipSelect(Clone)";

TEST_F(Tour, Refining) {
    for (const char* line : {"lv 80", "day 5", "gold 500000", "refine"}) console(line);
    wait(2);
    roads::declineToWear(*this);
    // The helmet must be worn, since the first row of the picker is taken to be it; without it
    // another piece would be washed.
    ASSERT_TRUE(PlayerManager::getEquipByArea(AREA_HELMET));
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/baptize");
    ASSERT_TRUE(shown(refineTab));

    // The worn helmet, washed once with black ore.
    click(refining + "/equipSelectNode/equipSelect(Clone)/scrollView/Viewport/#1");
    click(refineTab + "/normalBaptize");
    settle();
    ASSERT_TRUE(shown(refineTab + "/equipAttrNode/EquipAttr(Clone)/changeAttrGroup/changeAtt_1"));
    visit("refining", refining);

    // The result of a washing stays pending until it is saved, so changeAtt_1 is shown before this
    // click and gone after it.
    click(refineTab + "/saveAttr");
    settle();
    EXPECT_FALSE(shown(refineTab + "/equipAttrNode/EquipAttr(Clone)/changeAttrGroup/changeAtt_1"));

    click(refineTab + "/smartBaptize");
    visit("refining-smart", refineTab + "/EquipSmartBaptize(Clone)");
    click(refineTab + "/EquipSmartBaptize(Clone)/close");

    // Two bag pieces to break down, and the worn ring's washing onto the one in the bag.
    click(refining + "/toggleGroup/equipResolve");
    click(picker + "/bagEquip");
    click(picker + "/scrollView/Viewport/#3");
    click(picker + "/scrollView/Viewport/#4");
    visit("refining-resolve", refining);
    click(refining + "/toggleGroup/equipShift");
    click(picker + "/bodyEquip");
    // The giving ring is picked among the worn pieces and the receiving one in the bag. The
    // pending attribute asserted below appears once both are chosen.
    click(picker + "/scrollView/Viewport/#2");
    click(picker + "/bagEquip");
    click(picker + "/scrollView/Viewport/#1");
    ASSERT_TRUE(
        shown(refining + "/EquipShift(Clone)/equipAttrNode/EquipAttr(Clone)/changeAttrGroup/changeAtt_1"));
    visit("refining-shift", refining);
    click(refining + "/EquipShift(Clone)/EquipShift");
    settle();
    // The shift moves the washing and does not copy it, so the worn ring must be left with none.
    EXPECT_FALSE(EquipBaptizeProxy::isExistBaptize(*PlayerManager::getEquipByArea(AREA_RING)));
}

} // namespace
} // namespace jade
