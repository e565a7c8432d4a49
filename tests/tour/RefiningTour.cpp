#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/shop/TradeRoads.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string refining = "uiLayer/EquipBaptizePanel(Clone)";
const std::string refineTab = refining + "/EquipBaptize(Clone)";

TEST_F(Tour, Refining) {
    for (const char* line : {"lv 80", "day 5", "gold 500000", "refine"}) console(line);
    wait(2);
    roads::declineToWear(*this);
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

    click(refineTab + "/saveAttr");
    settle();
    EXPECT_FALSE(shown(refineTab + "/equipAttrNode/EquipAttr(Clone)/changeAttrGroup/changeAtt_1"));
}

} // namespace
} // namespace jade
