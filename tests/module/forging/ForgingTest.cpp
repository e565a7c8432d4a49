/*
 * Tests the forging window as a whole: what its picker lists and marks on each tab, which tab
 * opens, and how the open tab follows changes in the stores. The fixture sends a worn list and a
 * bag first, and each test then opens the window by the menu, a jump to a feature, a chat event or
 * directly, or leaves it closed. From there the tests alternate server messages and clicks, and
 * read back the visible nodes, texts and toasts.
 */
#include "ForgingFixture.h"
#include "module/chat/ChatEvent.h"
#include "module/mainUI/MainUI.h"
#include "store/StrengthenManager.h"

namespace jade {
namespace {

using namespace paths;

class ForgingWindow : public WithForging {
protected:
    void SetUp() override {
        WithForging::SetUp();
        // The worn pieces have no spirit and the bag pieces have 3 and 5 levels of it, so the
        // recovery tab is empty for the worn list and lists two pieces for the bag.
        wear({worn(weapon, AREA_WEAPON, 1, levels(0, 3)), worn(plainWeapon, AREA_NECKLACE),
              worn(shield, AREA_SHIELD)});
        carry({carried(1, ring, levels(2, 4, 3)), carried(2, weapon, levels(0, 0, 5))});
    }
    std::string tabCaption(std::string_view toggle) {
        return fmt::format("{}/btnToggle/{}/btnText", forging, toggle);
    }
};

TEST_F(ForgingWindow, EachTabNarrowsThePickerAndKeepsThePieceThatPasses) {
    openAllFeatures();
    MainUI::instance().openMenu();
    frame(2);
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/forging");
    EXPECT_TRUE(shown(intensify));
    EXPECT_THAT(listed(), ElementsAre(weapon, plainWeapon)) << "no piece of the furnace";
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(colourOf(tabCaption("btnIntensify")), QualityColor::setToggleColor(true));
    EXPECT_EQ(colourOf(tabCaption("btnInjectSpirit")), QualityColor::setToggleColor(false));

    selectTab("btnInjectSpirit");
    EXPECT_FALSE(shown(intensify));
    // The plain weapon can be strengthened but takes no spirit, so this tab's filter drops it.
    EXPECT_THAT(listed(), ElementsAre(weapon));
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(text(injection + "/slider/value"), "0/12") << "the weapon went on to the new tab";

    selectTab("btnBackSpirit");
    EXPECT_THAT(listed(), IsEmpty()) << "no worn piece has spirit";
    showBag();
    EXPECT_THAT(listed(), ElementsAre(ring, weapon));
    // The yield of the first cell, the ring with 3 levels of spirit, which the change to the bag
    // has picked.
    EXPECT_EQ(text(backSpirit + "/recycleSpiritNumText"), "130");

    selectTab("btnTransfer");
    EXPECT_EQ(marked(), 0) << "this tab picks nothing by itself";

    // Closed on any tab, it opens again on the first, with the worn list.
    click(forging + "/commonModule/Close");
    EXPECT_EQ(node(pickerCells).childCount(), 0) << "the cells went back to their pool";
    ForgingPanel::instance().show();
    EXPECT_TRUE(shown(intensify));
    EXPECT_FALSE(shown(transfer));
    // The bag was showing when the window closed, so the worn list here proves that the choice of
    // list starts afresh too.
    EXPECT_THAT(listed(), ElementsAre(weapon, plainWeapon));
}

TEST_F(ForgingWindow, OpeningRefusesNoPiece) {
    // Before its first tab is chosen the picker has no filter, and lists a piece that cannot be strengthened.
    wear({worn("equip_zs_mabi_1_1", AREA_TOJUE), worn(weapon, AREA_WEAPON)});
    // The piece that cannot be strengthened comes first in the worn list, so it is the one an
    // unfiltered picker would hand to the tab.
    openForging();
    EXPECT_THAT(listed(), ElementsAre(weapon));
    EXPECT_EQ(marked(), 1);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(ForgingWindow, TheWaysInOpenIt) {
    openAllFeatures();
    StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, {.openKey = "forging", .tab = 3});
    EXPECT_EQ(ForgingPanel::instance().selectIndex(), 3);
    EXPECT_TRUE(shown(injection));
    EXPECT_THAT(listed(), ElementsAre(weapon));
    EXPECT_EQ(marked(), 1);

    click(forging + "/commonModule/Close");
    // The window was closed on the injection tab, and the chat event names no tab, so it opens on
    // the first.
    ChatEvent::clickChatEvent({.event = "openEquipStreng"});
    EXPECT_TRUE(shown(intensify));
}

TEST_F(ForgingWindow, AStoreChangeLetsTheTabGoOfAPieceThatLeft) {
    openForging();
    EXPECT_EQ(text(intensify + "/tips1"), "强化成功几率：100%");
    // Taken off: the worn list no longer has the weapon, and the tab must not keep it.
    receive(server::equipUpdate{.delList = {worn(weapon, AREA_WEAPON)}});
    EXPECT_THAT(listed(), ElementsAre(plainWeapon));
    EXPECT_EQ(marked(), 1);
    // Both pieces are at level 0 and show the same chance. The picker's list above is what tells
    // them apart.
    EXPECT_EQ(text(intensify + "/tips1"), "强化成功几率：100%") << "the necklace is shown instead";

    receive(server::equipUpdate{.delList = {worn(plainWeapon, AREA_NECKLACE)}});
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_FALSE(shown(intensify + "/tips1"));
    EXPECT_FALSE(shown(intensify + "/gridContainer"));
    // The button still answers when no piece is left, with a toast that asks for one.
    click(intensify + "/intensify");
    EXPECT_THAT(toasts(), ElementsAre("请选择强化的装备!"));
    EXPECT_THAT(sent(), Not(Contains(request::equipStreng{})));
}

TEST_F(ForgingWindow, TheSpiritPointsReachOnlyTheSpiritTabs) {
    openForging();
    receive(server::equipGhostNum{800});
    // 250000 is the price of the weapon's first level, in the same kind of text that the spirit
    // tabs use for their points.
    EXPECT_EQ(text(intensify + "/goldNumText"), "250000") << "unchanged by the points";
    selectTab("btnInjectSpirit");
    EXPECT_EQ(text(injection + "/ownNumText"), "800");
    receive(server::equipGhostNum{1200});
    EXPECT_EQ(text(injection + "/ownNumText"), "1200");
    selectTab("btnBackSpirit");
    // The message carries the new total, not a change: 1200 becomes 40. The recovery tab shows it
    // without being opened again.
    receive(server::equipGhostNum{40});
    EXPECT_EQ(text(backSpirit + "/ownSpiritNumText"), "40");
}

// The window is not opened in this test, so the replies arrive with no panel to receive them, and
// none of the six may build one.
TEST_F(ForgingWindow, RepliesWhileItIsHiddenChangeNothing) {
    for (const wire::Message& reply :
         {wire::Message(server::equipStreng{1}), wire::Message(server::equipBuyStrNum{1}),
          wire::Message(server::equipStrengTrans{1}), wire::Message(server::equipGhost{1}),
          wire::Message(server::equipRecGhost{1}), wire::Message(server::equipGhostNum{9})})
        receive(reply);
    EXPECT_EQ(ForgingPanel::ifBuilt(), nullptr);
}

} // namespace
} // namespace jade
