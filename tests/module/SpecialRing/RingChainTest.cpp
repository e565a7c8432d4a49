/*
 * Walks the three ring tables as data, checking that the links of their chains join up and that
 * sampled costs agree between the kinds.
 */
#include "module/SpecialRing/SpecialRingTables.h"
#include "store/ItemTables.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

using RingTables = Started;

TEST_F(RingTables, EveryChainRunsFromNoRingToItsLastRingThroughTheCatalogue) {
    std::size_t rows = 0;
    for (const auto* table : {&excel::Mabi, &excel::Huti, &excel::Fuhuo}) {
        for (const auto& [id, row] : *table) {
            ++rows;
            // The row with sequence 0 stands for wearing no ring, so it needs no catalogue entry.
            if (row->sequence > 0) EXPECT_TRUE(excel::equipItem.contains(id)) << id;
            if (!row->nextId.empty()) {
                ASSERT_TRUE(table->contains(row->nextId)) << id;
                EXPECT_EQ(table->at(row->nextId)->sequence, row->sequence + 1) << id;
            } else {
                EXPECT_EQ(row->sequence, 100) << id;
            }
        }
    }
    // Sequences run from 0 to 100, so a chain has 101 rows, and 606 rows make six chains.
    EXPECT_EQ(rows, 606u);
}

TEST_F(RingTables, TheQuotedCostsAreTheSameInEachKind) {
    // A row holds the price of leaving it, debris first and elite second: going from 1_10 to 2_1
    // costs 9 and 480, while 10_10 leads nowhere and costs nothing.
    const std::vector<std::pair<std::string, std::pair<int, int>>> costs = {
        {"0", {3, 0}},      {"1_1", {0, 60}},  {"1_2", {0, 70}},  {"1_3", {0, 100}}, {"1_4", {0, 130}},
        {"1_5", {0, 160}},  {"1_6", {0, 210}}, {"1_7", {0, 260}}, {"1_8", {0, 330}}, {"1_9", {0, 400}},
        {"1_10", {9, 480}}, {"2_1", {0, 570}}, {"10_10", {0, 0}}};
    for (const auto& [table, prefix] :
         {std::pair(&excel::Mabi, "equip_zs_mabi_"), std::pair(&excel::Huti, "equip_fs_huti_"),
          std::pair(&excel::Fuhuo, "equip_ds_fuhuo_")}) {
        for (const auto& [step, cost] : costs) {
            const auto row = table->at(prefix + step);
            EXPECT_EQ(row->consume_num1, cost.first) << prefix << step;
            EXPECT_EQ(row->consume_num2, cost.second) << prefix << step;
        }
    }
}

} // namespace
} // namespace jade
