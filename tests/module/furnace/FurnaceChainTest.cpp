/*
 * Checks how FurnaceChain reads the upgrade chain of a body area from what the hero wears, the
 * hero's class and the furnace table. The worn pieces and material counts arrive as server
 * messages, and the static queries of FurnaceChain then answer from that state. Piece ids and
 * costs are those of the loaded tables, so a change to the data can fail these tests too. The last
 * test holds the furnace tables against the equipment table and against each other.
 */
#include "module/furnace/FurnaceChain.h"
#include "component/Widgets.h"
#include "harness/Flaws.h"
#include "module/furnace/FurnaceItem.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

/// A warrior in the world, whose furnace slots the test fills.
class FurnaceChains : public InWorld {
protected:
    // Goes through the server's message, so the handling of the message is tested along with the
    // chain.
    void wear(std::vector<EquipSlot> pieces) { receive(server::equipList{std::move(pieces)}); }
    static EquipSlot worn(std::string id, Area area) {
        return {.id = std::move(id), .bodyId = area, .posId = 1};
    }
    // Lets an empty result be compared as plain text, so a failed check prints "none" and
    // dereferences nothing.
    static std::string idOf(const std::optional<FurnacePiece>& piece) { return piece ? piece->id : "none"; }
};

TEST_F(FurnaceChains, NothingWornOffersTheFirstPieceOfTheHerosOwnChain) {
    EXPECT_FALSE(FurnaceChain::current(AREA_BLOOD_CHIT));
    const auto next = FurnaceChain::next(AREA_BLOOD_CHIT);
    // Has to be an ASSERT: the lines below dereference next, so the test must stop here if it is
    // empty.
    ASSERT_EQ(idOf(next), "equip_zs_xuefu_1");
    EXPECT_EQ(next->row->consume_id, "item_debrisXueFu");
    EXPECT_EQ(next->row->consume_num, 300);
    EXPECT_EQ(idOf(FurnaceChain::next(AREA_JADE)), "equip_yupei_1") << "a chain of every class";
    EXPECT_FALSE(FurnaceChain::reached(AREA_BLOOD_CHIT, 1));
}

TEST_F(FurnaceChains, ThePieceAfterTheWornOneCostsItsOwnStep) {
    wear({worn("equip_zs_xuefu_3", AREA_BLOOD_CHIT)});
    EXPECT_EQ(idOf(FurnaceChain::current(AREA_BLOOD_CHIT)), "equip_zs_xuefu_3");
    const auto next = FurnaceChain::next(AREA_BLOOD_CHIT);
    ASSERT_EQ(idOf(next), "equip_zs_xuefu_4");
    // The price of the single step from piece 3 to piece 4, not of the way from the start.
    EXPECT_EQ(next->row->consume_num, 670);
}

TEST_F(FurnaceChains, AChainEndsWhereTheNextPieceIsNoneOrItself) {
    // Piece 40 is the last of the jade chain. There is no next piece, and the eighth tier counts
    // as reached.
    wear({worn("equip_yupei_40", AREA_JADE)});
    EXPECT_FALSE(FurnaceChain::next(AREA_JADE));
    EXPECT_TRUE(FurnaceChain::reached(AREA_JADE, 8));
    EXPECT_EQ(excel::Furnace.at("equip_yupei_40")->deterLevel, 40);
}

TEST_F(FurnaceChains, AWornPieceWithoutItsRowIsLoggedAndTakenAsNothingWorn) {
    // The shield's area holds a piece that the furnace table does not know. One error names it,
    // and the chain then starts from its first piece.
    wear({worn("equip_1_1_40", AREA_SHIELD)});
    EXPECT_FALSE(FurnaceChain::current(AREA_SHIELD));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("equip_1_1_40")));
    EXPECT_EQ(idOf(FurnaceChain::next(AREA_SHIELD)), "equip_hudun_1");
    // The result is dropped on purpose: the call takes away whatever next() has logged since the
    // check above.
    errors();
}

TEST_F(FurnaceChains, TiersAreTheFullStarPiecesInChainOrder) {
    std::vector<std::string> ids;
    for (const FurnacePiece& tier : FurnaceChain::tiers(AREA_BLOOD_CHIT)) ids.push_back(tier.id);
    // A blood chit has ten pieces to a tier, and the tenth stands for the tier. The gem chain is
    // divided into eight tiers.
    EXPECT_THAT(
        ids, ElementsAre("equip_zs_xuefu_10", "equip_zs_xuefu_20", "equip_zs_xuefu_30", "equip_zs_xuefu_40"));
    EXPECT_EQ(FurnaceChain::tiers(AREA_GEM).size(), 8u);
}

TEST_F(FurnaceChains, APushedCountChangesOnlyItsSlot) {
    receive(server::furnaceDebrisHuDun{.num = 900});
    receive(server::furnaceDebrisXueFu{.num = 40});
    EXPECT_EQ(FurnaceChain::held(AREA_SHIELD), 900);
    EXPECT_EQ(FurnaceChain::held(AREA_BLOOD_CHIT), 40);
    EXPECT_EQ(FurnaceChain::held(AREA_GEM), 0);
}

TEST_F(FurnaceChains, APreviewRowIsCoveredUntilTheWornTierReachesIt) {
    // Piece 23 lies between the full pieces 20 and 30, so the third tier is only begun, yet its
    // row already counts as reached.
    wear({worn("equip_zs_xuefu_23", AREA_BLOOD_CHIT)});
    Node& host = build("<Row size=\"700 160\"/>", "Host");
    std::vector<std::pair<bool, bool>> covers; // lock cover, reached marker
    for (const FurnacePiece& tier : FurnaceChain::tiers(AREA_BLOOD_CHIT)) {
        FurnaceItem& cell = PoolManager::take(TYPE_FURNACE_ITEM);
        host.addChild(cell);
        // Cells come from a pool, so onInit has to set both the cover and the marker, whatever the
        // cell showed before.
        cell.onInit(tier);
        covers.emplace_back(cell.find<Node>("Block").GetActive(), cell.find<Node>("txtGet").GetActive());
        EXPECT_EQ(cell.find<Text>("txtName").text(), BagManager::getItemDataById(tier.id)->name);
        EXPECT_FALSE(drawsOver(cell.find<Node>("Block"), cell.find<Node>("txtName")))
            << "the name stays readable";
    }
    EXPECT_THAT(covers, ElementsAre(std::pair(false, true), std::pair(false, true), std::pair(false, true),
                                    std::pair(true, false)))
        << "tier 3 is worn, so tiers 1 to 3 are reached";
}

/// The chains a mage reads.
class MageFurnaceChains : public FurnaceChains {
protected:
    // The class is set before SetUp runs, because it decides which blood chit chain is read.
    MageFurnaceChains() { newcomer.role.job = JOB_MASTER; }
};

TEST_F(MageFurnaceChains, ReadOnlyTheirOwnBloodChits) {
    EXPECT_EQ(idOf(FurnaceChain::next(AREA_BLOOD_CHIT)), "equip_fs_xuefu_1");
    EXPECT_EQ(FurnaceChain::tiers(AREA_BLOOD_CHIT).front().id, "equip_fs_xuefu_10");
}

TEST_F(FurnaceChains, AndTheCatalogueAgree) {
    int rows = 0;
    for (const auto& [id, row] : excel::Furnace) {
        ++rows;
        const auto piece = excel::equipItem.find(id);
        ASSERT_TRUE(piece) << id;
        EXPECT_EQ(piece->areaOfBody, row->bodyId) << id;
        EXPECT_EQ(piece->jobId, row->jobId) << id;
        // An empty nextId is a valid end of a chain; any other value has to lead to a row of the
        // table.
        if (!row->nextId.empty()) EXPECT_TRUE(excel::Furnace.contains(row->nextId)) << id;
    }
    EXPECT_EQ(rows, 8 * 40);
    int pays = 0;
    for (const auto& [id, row] : excel::FurnacePay) {
        ++pays;
        EXPECT_TRUE(excel::Furnace.contains(id)) << id;
        EXPECT_EQ(excel::Furnace.at(id)->consume_id, row->itemId) << id;
    }
    EXPECT_EQ(pays, 125);
    // This table holds running totals, not steps: pieces 1 and 2 cost 300 and 410, which makes
    // 710, and piece 4 comes to 1910.
    EXPECT_EQ(excel::FurnacePay.at("equip_zs_xuefu_2")->cnt, 710);
    EXPECT_EQ(excel::FurnacePay.at("equip_zs_xuefu_4")->cnt, 300 + 410 + 530 + 670);
}

} // namespace
} // namespace jade
