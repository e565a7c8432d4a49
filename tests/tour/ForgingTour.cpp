#include "component/Grid.h"
#include "component/UISprite.h"
#include "module/chat/ChatEvent.h"
#include "module/forging/ForgingPanel.h"
#include "module/forging/ForgingPaths.h"
#include "module/shop/TradeRoads.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/StrengthenManager.h"
#include "tour/Tour.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using namespace paths;

/// Of the strengthen tab's latest effect; empty when none has played.
std::string lastEffect(HeadlessClient& player) {
    const Node* effect = player.node(intensify).find("scene.obj.UISprite");
    return effect ? effect->get<UISprite>().res : "";
}

std::string bagKeyOf(std::string_view itemId) {
    for (const auto& [slot, stack] : BagManager::getBagDb())
        if (stack->id == itemId) return stack->grid;
    return "";
}

TEST_F(Tour, Forging) {
    const auto strengthen = [this] {
        click(intensify + "/intensify");
        settle();
    };
    for (const char* line : {"lv 40", "money 300000000", "gold 500000", "forge"}) console(line);
    wait(2);
    roads::declineToWear(*this);
    // The weapon of the fortieth level goes on, unless the prompt for better equipment has put it on.
    if (const ItemPtr stack = BagManager::getItemById("equip_1_1_40")) Msg::equipPutOn(stack->index);
    settle();
    ASSERT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->id, "equip_1_1_40");
    roads::declineToWear(*this);
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/forging");
    ASSERT_TRUE(shown(intensify));
    visit("forging-strengthen", forging);

    // Until an attempt fails or one level is left, buying a count whenever the open levels run out; the last
    // level is then made certain with ingots.
    const auto weaponStrength = [] { return PlayerManager::getEquipByArea(AREA_WEAPON)->strengLv(); };
    const int top = BagManager::getItemDataById("equip_1_1_40")->maxStars;
    for (int attempt = 0;
         attempt < 12 && lastEffect(*this) != "UI/Effect/strengthenFail" && weaponStrength() < top - 1;
         ++attempt) {
        if (shown(intensify + "/buyTime")) {
            click(intensify + "/buyTime/buyTime");
            settle();
        }
        strengthen();
    }
    const int reached = weaponStrength();
    ASSERT_LT(reached, top);
    if (shown(intensify + "/buyTime")) {
        click(intensify + "/buyTime/buyTime");
        settle();
    }
    click(intensify + "/guarantee/checkBox");
    strengthen();
    EXPECT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->strengLv(), reached + 1);
    EXPECT_FALSE(node(intensify + "/guarantee/checkBox").get<Toggle>().isOn());
    wait(3);
    visit("forging-strengthened", forging);

    // The clothing has reached all its open levels: the box offers another.
    click(picker + "/bagEquip");
    for (int cell = 1; find(pickerCell(cell)); ++cell)
        if (node(pickerCell(cell)).get<Grid>().data()->id == "equip_1_6_60") click(pickerCell(cell));
    ASSERT_TRUE(shown(intensify + "/buyTime"));
    visit("forging-buy-count", forging);
    click(intensify + "/buyTime/buyTime");
    settle();
    EXPECT_FALSE(shown(intensify + "/buyTime"));
    click(picker + "/bodyEquip");

    // The bag is sorted after both pieces were picked; the levels still go onto the necklace.
    const int weaponLevel = PlayerManager::getEquipByArea(AREA_WEAPON)->strengLv();
    const std::string necklace = bagKeyOf("equip_1_3_107");
    click(forging + "/btnToggle/btnTransfer");
    click(pickerCell(1));
    click(picker + "/bagEquip");
    for (int cell = 1; find(pickerCell(cell)); ++cell)
        if (node(pickerCell(cell)).get<Grid>().data()->grid == necklace) click(pickerCell(cell));
    wait(3);
    visit("forging-transfer", forging);
    Msg::bagSort(1);
    settle();
    click(transfer + "/transfer");
    settle();
    EXPECT_EQ(BagManager::getItemDataByGrid(necklace)->strengLv(), weaponLevel);
    EXPECT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->strengLv(), 0);

    click(forging + "/btnToggle/btnInjectSpirit");
    click(picker + "/bagEquip");
    click(injection + "/injectSpirit");
    settle();
    wait(3);
    visit("forging-injection", forging);
    click(forging + "/btnToggle/btnBackSpirit");
    click(picker + "/bagEquip");
    visit("forging-recovery", forging);
    click(backSpirit + "/backSpirit");
    settle();

    // The weapon is taken off while it is picked: the strengthen tab goes on to the first clothes.
    click(forging + "/btnToggle/btnIntensify");
    click(picker + "/bodyEquip");
    ASSERT_EQ(node(pickerCell(1)).get<Grid>().data()->id, "equip_1_1_40");
    ASSERT_TRUE(shown(intensify + "/gridContainer"));
    Msg::equipPutOff(AREA_WEAPON, 1);
    settle();
    EXPECT_EQ(node(pickerCell(1)).get<Grid>().data()->id, "equip_1_6_1");
    EXPECT_EQ(node(intensify + "/gridContainer").getComponentsInChildren<Grid>().at(0)->data()->id,
              "equip_1_6_1");
    click(forging + "/commonModule/Close");

    StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, {.openKey = "forging", .tab = 3});
    EXPECT_TRUE(shown(injection));
    click(forging + "/commonModule/Close");
    ChatEvent::clickChatEvent({.event = "openEquipStreng"});
    EXPECT_TRUE(shown(intensify));
}

} // namespace
} // namespace jade
