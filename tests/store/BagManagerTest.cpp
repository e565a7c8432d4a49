/*
 * Feeds bag messages from the server to the client and checks what BagManager's static queries
 * answer afterwards. A message names its container by bagEnum, with 1 for the bag and 2 and 3 for
 * the two warehouses; a list replaces the content and an update changes it. Reading sent also
 * empties it, so each check sees only new requests. The last two cases build their items directly
 * and need no message.
 */
#include "store/BagManager.h"

#include "component/Grid.h"
#include "store/StoreEvents.h"
#include "support/PlayerTest.h"

namespace jade {
namespace {

using testing::Key;
using testing::Pair;
using BagStore = PlayerTest;

TEST_F(BagStore, AListReplacesAndAChangeRemovesLast) {
    const auto changes = countOf(events::BagChangeNotify);
    receive(server::bagList{.bagEnum = 1, .list = {stack(1, "item_ym")}});
    // Grid 7 comes twice in one list and the later entry wins, so g7 holds 20 of item_dhd.
    receive(server::bagList{.bagEnum = 1, .list = {stack(7, "item_ym"), stack(7, "item_dhd", 20)}});
    EXPECT_EQ(*changes, 0);
    // Grid 12 is both updated and deleted; deletions run last, so it ends up gone. Grid 80 was not
    // there and is passed over.
    receive(server::bagUpdate{
        .bagEnum = 1, .updateList = {stack(12, "item_ym"), stack(3, "item_dhd", 5)}, .delList = {12, 80}});
    receive(server::bagList{.bagEnum = 0});

    EXPECT_EQ(*changes, 1);
    EXPECT_THAT(BagManager::getBagDb(), ElementsAre(Key(3), Key(7)));
    EXPECT_EQ(BagManager::getPropExistTotal("item_dhd"), 25);
    EXPECT_EQ(BagManager::getGridId("item_dhd"), "g3");
    EXPECT_EQ(BagManager::getItemDataByGrid("g7")->cnt, 20);
    EXPECT_FALSE(BagManager::getItemById("item_ym"));
}

TEST_F(BagStore, AnUnknownItemIsLoggedAndTheRestArrives) {
    receive(server::bagUpdate{.bagEnum = 1, .updateList = {stack(1, "item_gone"), stack(2, "equip_1_1_40")}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_gone")));
    EXPECT_EQ(BagManager::getBagDb().size(), 2u);
    EXPECT_THAT(BagManager::getEquipList(), ElementsAre(BagManager::getItemDataByIndex(2)));
    EXPECT_EQ(BagManager::getItemColor("item_gone").hex, "FFFFFFFF");
}

TEST_F(BagStore, AWarehouseNeverHoldsAPartialPicture) {
    // The client's first bag message also builds the mine's tracker, which asks for its stamina.
    receive(server::bagList{.bagEnum = 1});
    sent();
    for (const auto& [kind, store] :
         {std::pair{2, &BagManager::getWarehouseDb}, {3, &BagManager::getPreciousWarehouseDb}}) {
        // Before the list has come, a change is dropped and the list requested instead. Repeated
        // after a list of grids 1 and 5, it adds 2 and removes 1, which leaves 2 and 5.
        const server::bagUpdate change{.bagEnum = kind, .updateList = {stack(2, "item_ym")}, .delList = {1}};
        receive(change);
        EXPECT_FALSE(store());
        EXPECT_THAT(sent(), ElementsAre(request::bagList{.bagEnum = kind}));
        receive(server::bagList{.bagEnum = kind, .list = {stack(1, "item_dhd"), stack(5, "item_dhd")}});
        receive(change);
        EXPECT_THAT(*store(), ElementsAre(Key(2), Key(5)));
        EXPECT_THAT(sent(), IsEmpty());
    }
    BagManager::cleanUp();
    EXPECT_FALSE(BagManager::getWarehouseDb() || BagManager::getPreciousWarehouseDb());
}

TEST_F(BagStore, DailyUsesLastUntilTheBagBringsOthers) {
    receive(server::bagList{.bagEnum = 1, .groupNum = {{"item_jzs", 1}}});
    // A filled groupNum replaces the whole map, so item_jzs goes; an empty one keeps it, and a
    // warehouse's is ignored.
    receive(server::bagUpdate{.bagEnum = 1, .groupNum = {{"item_bars", 4}}});
    receive(server::bagUpdate{.bagEnum = 1});
    receive(server::bagList{.bagEnum = 2, .groupNum = {{"item_bars", 9}}});
    EXPECT_THAT(BagManager::getBagGroupNum(), ElementsAre(Pair("item_bars", 4)));
}

TEST_F(BagStore, UpgradedPiecesAreNoMaterial) {
    receive(server::bagList{.bagEnum = 1,
                            .list = {stack(1, "equip_1_1_40"), stack(2, "equip_1_1_40", 1, {.strengLv = 1}),
                                     stack(3, "equip_1_1_40", 1, {.ghostLv = 1}), stack(4, "equip_2_6_50"),
                                     stack(5, "equip_1_1_60"), stack(6, "item_ym", 8, {.strengLv = 1})}});
    EXPECT_THAT(BagManager::getEuqipLevePeriod(40), ElementsAre("g1"));
    EXPECT_THAT(BagManager::getEuqipLevePeriod(40, 50), ElementsAre("g1", "g4"));
    // g2 and g3 carry upgrades and do not count, which leaves g1. The rule spares plain items:
    // item_ym counts all 8 despite its strengLv.
    EXPECT_EQ(BagManager::getEuqipCompose("equip_1_1_40"), 1);
    EXPECT_EQ(BagManager::getEuqipCompose("item_ym"), 8);
}

TEST_F(BagStore, APieceIsTheSameOnlyInTheSamePlace) {
    const ItemList rings = makeItems(worn({"equip_1_4_20", "equip_1_4_20"}));
    const ItemPtr inBag = makeItem(stack(1, "equip_1_4_20"));
    // Upgrades make no difference here, but the place does: two rings with one id stay different
    // pieces.
    EXPECT_TRUE(BagManager::isSameEquip(inBag, makeItem(stack(1, "equip_1_4_20", 1, {.strengLv = 2}))));
    EXPECT_TRUE(BagManager::isSameEquip(rings[0], makeItem(*rings[0])));
    EXPECT_FALSE(BagManager::isSameEquip(rings[0], rings[1]));
    EXPECT_FALSE(BagManager::isSameEquip(rings[0], inBag));
    EXPECT_FALSE(BagManager::isSameEquip(nullptr, nullptr));
}

TEST_F(BagStore, ASlotDrawsARecordFromTheCatalogue) {
    auto& slot = build(R"(<Node><Slot name="slot"/></Node>)").find<Grid>("slot");
    slot.onInit(makeItem(stack(1, "item_Back", 3)));
    frame();
    EXPECT_THAT(texts("uiLayer"), Contains("3"));
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace jade
