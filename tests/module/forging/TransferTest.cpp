/*
 * Tests the tab that moves strengthening levels from one piece to another. A tap puts a piece in
 * as source or target, and once both are there the tab shows a preview and a price. The fixture
 * opens the tab with strengthened and plain pieces in both lists. The tests then fill the two
 * places, change the stores underneath them, and check which places are still held and what
 * location the request carries.
 */
#include "ForgingFixture.h"

namespace jade {
namespace {

using namespace paths;

class Transferring : public WithForging {
protected:
    void SetUp() override {
        WithForging::SetUp();
        // Both worn pieces and the plain weapon in slot 3 have levels to give. The ring in slot 1
        // and the weapon in slot 2 are at level 0, so a tap makes them targets.
        wear({worn(weapon, AREA_WEAPON, 1, levels(9, 9)), worn(ring, AREA_RING, 1, levels(3, 3))});
        carry({carried(1, ring), carried(2, weapon, levels(0, 4)), carried(3, plainWeapon, levels(2, 2))});
        openForging();
        selectTab("btnTransfer");
    }
    bool holds(const std::string& container) {
        return find(transfer + "/" + container + "/Grid(Clone)") != nullptr;
    }
};

TEST_F(Transferring, ATapOnAStrengthenedPieceMakesItTheSourceAndAnyOtherTheTarget) {
    EXPECT_EQ(marked(), 0);
    showBag();
    click(pickerCell(2));
    EXPECT_TRUE(holds("targetGridContainer"));
    // The preview needs both pieces, and so does the price, which stays at 0.
    EXPECT_FALSE(holds("newGridContainer"));
    EXPECT_EQ(text(transfer + "/goldNumText"), "0");
    click(transfer + "/transfer");
    EXPECT_THAT(toasts(), ElementsAre("请选择需要转出装备!"));

    click(pickerCell(3));
    EXPECT_EQ(text(transfer + "/consumeGoldText"), "消耗绑金：");
    EXPECT_EQ(text(transfer + "/goldNumText"), "5000");
    EXPECT_EQ(node(transfer + "/newGridContainer/#1/txtStreng").get<Text>().text(), "+2")
        << "the target with the source's level";

    click(paths::picker + "/bodyEquip");
    click(pickerCell(1));
    // The worn weapon at level 9 takes the place of the source at level 2, while the target stays.
    // The price changes its currency along with the level.
    EXPECT_EQ(text(transfer + "/consumeGoldText"), "消耗元宝：");
    EXPECT_EQ(text(transfer + "/goldNumText"), "60");
    click(transfer + "/transfer");
    // The source's location comes first, the worn weapon (1, area, position 1, no slot), then the
    // target's, the bag (2) and slot 2.
    EXPECT_THAT(sent(), ElementsAre(request::equipStrengTrans{1, AREA_WEAPON, 1, 0, 2, 0, 0, 2}));

    receive(server::equipStrengTrans{0});
    EXPECT_TRUE(holds("newGridContainer")) << "a refusal changes nothing";
    receive(server::equipStrengTrans{1});
    EXPECT_FALSE(holds("originalGridContainer") || holds("targetGridContainer") || holds("newGridContainer"));
    EXPECT_EQ(text(transfer + "/goldNumText"), "0");
}

TEST_F(Transferring, ThePiecesAreFoundWhereTheyLieNowBeforeTheRequestGoes) {
    click(pickerCell(1)); // The worn weapon, the source.
    showBag();
    click(pickerCell(2)); // The weapon in slot 2, the target.

    // A sort moves the target into slot 7, and tells no window.
    carry({carried(3, plainWeapon, levels(2, 2)),
           carried(1, ring),
           {.grid = "g2", .id = weapon, .index = 7, .cnt = 1, .equipData = levels(0, 4)}});
    click(transfer + "/transfer");
    // The target was picked in slot 2, but the request names slot 7, where its key g2 lies at the
    // time of the click.
    EXPECT_THAT(sent(), ElementsAre(request::equipStrengTrans{1, AREA_WEAPON, 1, 0, 2, 0, 0, 7}));

    // Gone, without the window hearing of it: nothing goes, and the tab lets go of it.
    carry({carried(3, plainWeapon, levels(2, 2)), carried(1, ring)});
    click(transfer + "/transfer");
    // Only the target is missing, so only the target is dropped. The source is still worn and
    // stays.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(holds("targetGridContainer"));
    EXPECT_TRUE(holds("originalGridContainer"));
}

TEST_F(Transferring, APieceThatLeavesItsStoreIsDroppedWithThePreview) {
    showBag();
    click(pickerCell(3)); // The source, from the bag.
    click(paths::picker + "/bodyEquip");
    receive(server::equipUpdate{.updatelist = {worn(ring, AREA_RING, 2)}});
    // The update has added a third worn piece, after the weapon and the first ring, so the new
    // ring is cell 3.
    click(pickerCell(3)); // A ring at level 0, worn: the target.
    ASSERT_TRUE(holds("newGridContainer"));

    // Slot 3 holds the source. Unlike the full lists sent in the test above, this update reaches
    // the tab without a click on its button.
    receive(server::bagUpdate{.bagEnum = 1, .delList = {3}});
    EXPECT_FALSE(holds("originalGridContainer"));
    EXPECT_FALSE(holds("newGridContainer"));
    EXPECT_TRUE(holds("targetGridContainer"));
    EXPECT_EQ(text(transfer + "/goldNumText"), "0");

    receive(server::equipUpdate{.delList = {worn(ring, AREA_RING, 2)}});
    EXPECT_FALSE(holds("targetGridContainer"));
    // Both places are empty now, and the toast asks for the source first.
    click(transfer + "/transfer");
    EXPECT_THAT(toasts(), ElementsAre("请选择需要转出装备!"));
}

} // namespace
} // namespace jade
