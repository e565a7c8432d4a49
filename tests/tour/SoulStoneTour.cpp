#include "tour/Tour.h"

namespace jade {
namespace {

const std::string soulStone = "uiLayer/SoulStonePanel(Clone)";

TEST_F(Tour, SoulStones) {
    for (const char* line : {"lv 80", "soulstone 99", "item item_hsjj_bj 124", "gold 5000"}) console(line);
    wait(1);
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/soulStone");
    settle();
    visit("soulstone", soulStone);
    click(soulStone + "/quickBuy/BuyScroll/Viewport/Content/#1/buyButton");
    settle();
    click(soulStone + "/upView/btnUp");
    wait(3); // The toasts of the step and of the reached tier go by first.
    visit("soulstone-raised", soulStone);
    click(soulStone + "/stoneView/btnAttach");
    visit("soulstone-bonus", soulStone + "/attachView");
}

} // namespace
} // namespace jade
