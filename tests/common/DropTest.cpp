/*
 * Checks which reward list a drop key gives for a job, by swapping small literal sheets in for the
 * game's tables and comparing the result as flattened text. Keys whose sheets are not overridden
 * resolve against the loaded tables. Expected strings fix the order of entries as well as their
 * contents, so a change in the order of sheets, rows or random draws fails here. Overrides have to
 * come before the first resolve of a test, because a later one may go unnoticed.
 */
#include "common/Drop.h"

#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "store/ItemTables.h"
#include "support/PlayerTest.h"

namespace jade {
namespace {

class Drops : public PlayerTest {
protected:
    /// "*" marks a bound entry.
    static std::string flat(const std::optional<RewardList>& list) {
        // A missing list and a list without entries must read differently: "none" means no table
        // answered, "" means one did but gave nothing.
        if (!list) return "none";
        std::string result;
        for (const RewardItem& entry : *list)
            result += fmt::format("{}:{}{} ", entry.itemId, entry.cnt, entry.bind ? "*" : "");
        return result;
    }
    static std::string resolve(std::string_view key, Job job = JOB_MASTER) {
        return flat(drop::getDrop(job, key));
    }
    /// A row of a sheet's main table.
    static std::string roll(int key, std::string_view id, int type, std::string_view gives, int count,
                            double rate = 1) {
        // The count fills both dropMin and dropMax, which leaves no chance in how often a row is
        // rolled.
        return fmt::format(
            "[{0}] = {{monsterId = '{1}', dropType = {2}, dropGroup = '{3}', dropMin = {4}, dropMax = {4}, "
            "dropRate = {5}}},",
            key, id, type, gives, count, rate);
    }
};

TEST_F(Drops, AGiftBagComesBeforeAClassListAndThatBeforeTheRolls) {
    overrideTable(
        "Reward",
        R"(bag = {itemId1 = "a", itemCnt1 = 2, itemId2 = "b", itemCnt2 = 1, itemBind2 = 0, itemId3 = "", itemId4 = "c"},
                        empty = {itemId1 = ""})");
    overrideTable("CndReward", R"(empty = {reward = {{itemId = "a", cnt = 1}}}, bare = {name = "no list"},
                           list = {reward = {{itemId = "war", cnt = 1, job = 1}, {itemId = "tao", cnt = 2, job = 3, bind = 1}}})");
    overrideTable("libao/main", roll(9001, "list", 2, "rolled", 1) + roll(9002, "bare", 2, "rolled", 1));
    EXPECT_EQ(resolve("bag"), "a:2* b:1 ");
    // The key is also in CndReward with a:1, so an empty gift bag still ends the search.
    EXPECT_EQ(resolve("empty"), "");
    EXPECT_EQ(resolve("list", JOB_WARRIOR), "war:1 ");
    // Neither entry is for this job, yet the class list has answered and the roll is not reached.
    // JOB_ANY skips that list, and "bare" has no reward field, so both fall through to "rolled".
    EXPECT_EQ(resolve("list", JOB_MASTER), "");
    EXPECT_EQ(resolve("list", JOB_ANY), "rolled:1 ");
    EXPECT_EQ(resolve("bare"), "rolled:1 ");
    EXPECT_EQ(resolve("nothing"), "none");

    EXPECT_EQ(flat(TableUtil::getReward({{"mage", 1, false, JOB_MASTER}, {"all", 1}})), "all:1 ");
    EXPECT_EQ(flat(TableUtil::getReward({})), "none");
}

TEST_F(Drops, SheetsRollInOrderAndRowsFromTheLast) {
    overrideTable("monsterDropItem/main", roll(9001, "m", 1, "g", 1));
    overrideTable(
        "monsterDropItem/group",
        "[9001] = {dropGroup = 'g', itemId = 'coin', weight = 1, cntMin = 2345, cntMax = 2345, heap = 1000}");
    overrideTable("collectDrop/main", roll(9001, "m", 3, "low", 0) + roll(9002, "m", 2, "high", 5000) +
                                          roll(9003, "m", 2, "never", 1, 0));
    // Row 9003 goes first but has rate 0, then 9002, then 9001, whose type 3 binds the item. The
    // coins come from the later sheet, and heap splits 2345 into 1000, 1000 and 345.
    EXPECT_EQ(resolve("m"), "high:5000 low:0* coin:1000 coin:1000 coin:345 ");
    EXPECT_EQ(resolve("item_sclb"),
              "equip_2_1_82:1* item_cjzs:1* item_dhdsp:1* item_dxfjh:1* item_dhzsp:1* ");

    // Read afresh, this row would give one "a"; the sheet was already rolled above, so its new
    // contents are not seen.
    overrideTable("collectDrop/main", roll(9004, "late", 2, "a", 1));
    EXPECT_EQ(resolve("late"), "none");
}

TEST_F(Drops, TheDrawsComeInTheServersOrder) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // A second generator with the same seed replays the expected draws by hand. The weights
        // split 7, 2 and 1 out of 10, so a draw of 8 gives copper.
        Random server(seed);
        server.between(1, 1);
        server.fraction();
        const std::int64_t draw = server.between(1, 10);
        server.between(1, 1);
        Random::instance().seed(seed);
        EXPECT_EQ(resolve("collect_1"), draw <= 7   ? "item_iron:1 "
                                        : draw <= 9 ? "item_copper:1 "
                                                    : "item_jin:1 ");
        // Equal next values show that resolving used up exactly as much randomness as the replay,
        // even where a range holds a single number.
        EXPECT_EQ(Random::instance().next(), server.next());
    }
}

TEST_F(Drops, BandsForceAndLimitEquipment) {
    // Band 1 is level 70 and up, and holds band 2, which is level 80 and up. No try succeeds by chance.
    overrideTable(
        "monsterDropEquip/main",
        R"([9002] = {monsterId = "m", dropType = 1, dropGroup = "g", dropMin = 9, dropMax = 9, dropRate = 0, levelId = 2},
              [9001] = {monsterId = "m", dropType = 1, dropGroup = "g", dropMin = 9, dropMax = 9, dropRate = 1, levelId = 1})");
    overrideTable(
        "monsterDropEquip/group",
        R"([9001] = {dropGroup = "g", itemId = "equip_1_1_40", weight = 999, cntMin = 1, cntMax = 1},
                                        [9002] = {dropGroup = "g", itemId = "equip_1_1_80", weight = 1, cntMin = 1, cntMax = 1},
                                        [9003] = {dropGroup = "g", itemId = "equip_1_1_74", weight = 999999, cntMin = 1, cntMax = 1})");
    overrideTable("monsterDropEquip/num",
                  R"([9001] = {monsterId = "m", levelId = 1, dropMin = 0, dropMax = 3},
                                      [9002] = {monsterId = "m", levelId = 2, dropMin = 2, dropMax = 9})");
    // Row 9002 rolls first and its rate is 0, so the two level 80 pieces come from band 2's
    // dropMin. They also count towards band 1's dropMax of 3, which leaves room for one more
    // despite nine tries; the weights make that the level 74 piece almost every time.
    EXPECT_EQ(resolve("m"), "equip_1_1_80:1 equip_1_1_80:1 equip_1_1_74:1 ");
}

TEST_F(Drops, AFaultySheetThrowsWhenItIsRolled) {
    overrideTable("libao/main", roll(9001, "noGroup", 1, "gone", 1) + roll(9002, "badType", 7, "a", 1) +
                                    roll(9003, "tooMany", 1, "1000", 600) +
                                    roll(9004, "endless", 1, "1000", 2'000'000'000, 0));
    // The overrides themselves do not throw. "endless" has rate 0 and would yield nothing, so it
    // is the number of tries that is refused.
    for (const char* key : {"noGroup", "badType", "tooMany", "endless"})
        EXPECT_THROW(resolve(key), Failure) << key;
    EXPECT_EQ(resolve("collect_6"), "item_zhzsp:5 ");
}

} // namespace
} // namespace jade
