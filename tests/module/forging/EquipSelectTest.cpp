/*
 * Drives the equipment picker without the forging window around it: the fixture puts the view
 * under a bare host node and records every piece that the view hands to its callback. The tests
 * fill the worn list and the bag through server messages, then ask the view to redraw, switch its
 * list or take a new filter. They compare the last recorded pick, the cells in the viewport and
 * the number of markers. The last test needs no view and checks how a piece's location is written.
 */
#include "ForgingFixture.h"
#include "module/forging/EquipLocation.h"
#include "module/forging/EquipSelectView.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

/// The picker on its own, as any host embeds it, with a host that records what it is handed.
class Picker : public WithForging {
protected:
    void SetUp() override {
        WithForging::SetUp();
        view = EquipSelectView::create();
        build("<Node size=\"400 600\"/>", "Host").addChild(*view);
        view->onInit();
        view->selectCallback = {&handed, [this](const ItemPtr& record) { handed.picks.push_back(record); }};
    }
    std::string cells() { return "uiLayer/Host(Clone)/equipSelect(Clone)/scrollView/Viewport"; }
    // Looks at every cell instead of stopping at the first marker, so a marker left behind by an
    // earlier pick would make this 2.
    int markers() {
        int count = 0;
        for (Node* cell : node(cells()).children()) count += cell->find("equipSelMark(Clone)") != nullptr;
        return count;
    }

    struct Handed : Object {
        ItemList picks;
    } handed;
    Ref<EquipSelectView> view;
};

TEST_F(Picker, ARedrawPicksTheRememberedPieceAgainThoughItsRecordChanged) {
    wear({worn(weapon, AREA_WEAPON), worn(ring, AREA_RING, 1), worn(ring, AREA_RING, 2)});
    view->onShow();
    ASSERT_EQ(handed.picks.size(), 1u);
    EXPECT_EQ(handed.picks.back()->bodyId, AREA_WEAPON);

    click(cells() + "/#3");
    EXPECT_EQ(handed.picks.back()->posId, 2);
    // Counted while one marker sits on a cell. A redraw that took a second marker from an empty
    // pool before returning the first would leave one more parked than now.
    const std::size_t markersParked = PoolManager::count(TYPE_EQUIP_SEL);

    receive(server::equipUpdate{.updatelist = {worn(ring, AREA_RING, 2, levels(3, 4))}});
    view->updateBodyEquip();
    // One pick from showing, one from the tap and one from the redraw: the host is handed the
    // piece again although the choice is the same.
    ASSERT_EQ(handed.picks.size(), 3u);
    EXPECT_EQ(handed.picks.back()->strengLv(), 3) << "the new record of the same place";
    EXPECT_EQ(handed.picks.back(), PlayerManager::getEquipByArea(AREA_RING, 2));
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(PoolManager::count(TYPE_EQUIP_SEL), markersParked)
        << "the old marker went back before a new one";

    // Another filter keeps the piece when it passes, and falls back on the first when it does not.
    view->setFilterCallBack([](const ItemRecord& piece) { return piece.bodyId == AREA_RING; });
    EXPECT_EQ(handed.picks.back()->posId, 2);
    // The weapon and the first ring pass, the chosen ring at position 2 does not, so the choice
    // falls on the first cell, the weapon.
    view->setFilterCallBack([](const ItemRecord& piece) { return piece.posId == 1; });
    EXPECT_EQ(handed.picks.back()->bodyId, AREA_WEAPON);
}

TEST_F(Picker, WithoutAutomaticPickingOnlyATapPicks) {
    wear({worn(weapon, AREA_WEAPON), worn(ring, AREA_RING)});
    // With true as the second argument the list is drawn but nothing is picked, so the host hears
    // nothing until the tap.
    view->setFilterCallBack(nullptr, true);
    EXPECT_THAT(handed.picks, IsEmpty());
    EXPECT_EQ(markers(), 0);
    click(cells() + "/#2");
    EXPECT_EQ(handed.picks.back()->bodyId, AREA_RING);

    view->disableClick = 1;
    view->setFilterCallBack(nullptr);
    // Neither the new filter nor this redraw may hand anything over while disableClick is set, so
    // the single pick from the tap stays the only one.
    view->updateAll();
    EXPECT_EQ(handed.picks.size(), 1u);
    EXPECT_EQ(markers(), 0) << "the piece is remembered, not marked";
    view->disableClick.reset();
    // The remembered ring comes back here, not the weapon in the first cell.
    view->updateAll();
    EXPECT_EQ(handed.picks.back()->bodyId, AREA_RING);
}

TEST_F(Picker, ThePiecesOfTheBagAreListedByTheirKeys) {
    carry({carried(1, weapon), carried(2, ring), carried(3, "item_Back")});
    wear({worn(weapon, AREA_WEAPON), worn("equip_unheardOf", AREA_HELMET)});
    view->onShow();
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("equip_unheardOf")));
    EXPECT_EQ(node(cells()).childCount(), 1) << "only what the catalogue knows";
    click("uiLayer/Host(Clone)/equipSelect(Clone)/bagEquip");
    ASSERT_EQ(node(cells()).childCount(), 2) << "equipment only";
    click(cells() + "/#2");
    EXPECT_EQ(handed.picks.back()->grid, "g2");

    // Sorted: the same pieces in other slots. The ring is still the one picked.
    carry({{.grid = "g2", .id = ring, .index = 1, .cnt = 1},
           {.grid = "g1", .id = weapon, .index = 2, .cnt = 1}});
    view->updateBagEquip();
    // The key g2 has moved from slot 2 to slot 1. A picker that remembered the slot would now hand
    // over the weapon.
    EXPECT_EQ(handed.picks.back()->grid, "g2");
    EXPECT_EQ(handed.picks.back()->index, 1);
    // The list names slots, not keys: slot 1 holds the ring since the sort, and slot 2 the weapon.
    receive(server::bagUpdate{.bagEnum = 1, .delList = {1}});
    view->updateBagEquip();
    EXPECT_EQ(handed.picks.back()->grid, "g1") << "the first is picked once the piece has gone";
    receive(server::bagUpdate{.bagEnum = 1, .delList = {2}});
    view->updateBagEquip();
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(view->getSelectGrid(), nullptr);

    // Switching lists forgets the piece; hiding gives every cell back.
    click("uiLayer/Host(Clone)/equipSelect(Clone)/bodyEquip");
    EXPECT_EQ(handed.picks.back()->bodyId, AREA_WEAPON);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("equip_unheardOf")));
    view->recoveryGrid();
    EXPECT_EQ(node(cells()).childCount(), 0);
}

TEST(EquipLocation, AWornPieceIsNamedByItsPlaceAndABagPieceByItsSlot) {
    // The four numbers are the list (1 worn, 2 bag), the area, the position and the slot. A worn
    // piece leaves the slot at 0, and a bag piece leaves the area and the position at 0.
    EXPECT_EQ(EquipLocation::of({.id = "ring", .bodyId = AREA_RING, .posId = 2}),
              (EquipLocation{1, 4, 2, 0}));
    EXPECT_EQ(EquipLocation::of({.id = "ring", .grid = "g17", .index = 17}), (EquipLocation{2, 0, 0, 17}));
}

} // namespace
} // namespace jade
