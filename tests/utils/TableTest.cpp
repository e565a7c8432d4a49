/*
 * Checks how shipped table text becomes typed rows and how a server's override is laid over them.
 * The row structs at the top cover the kinds of field a row can have, and the table chests reads
 * them from a file held in memory. Overrides go through TableStore, and the tests then look at the
 * same table again, at rows held from before and at the logged lines. The last test leaves the
 * made-up table and parses the real ones.
 */
#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/Resources.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using namespace testing;
using TableLiteral::parse;

// Read by position and not by name: { "a", 3 } fills both fields, while { "b" } leaves cnt at 1.
struct Prize {
    std::string itemId;
    std::uint8_t cnt = 1;
    ROW_TUPLE(itemId, cnt)
};

struct Named {
    std::string name;
    ROW_FIELDS(name)
};

// Reads its own fields: rest takes the entries by whatever name they have, so hp = 7 becomes a map
// entry and is not reported as unread.
struct Boosts {
    std::map<std::string, int> byName;
    void readFields(RowReader& reader) { reader.rest(byName); }
};

// Builds itself from the literal through fromLiteral. Doubling the number shows that this function
// was really used: 4 is read as 8.
struct Doubled {
    double value = 0;
    static Doubled fromLiteral(const Literal& written) { return {written.number() * 2}; }
};

// The initial values are what a row keeps for fields its text does not name, so an empty row has
// level 5.
struct ChestRow : Named {
    enum class Class { Any, Warrior };

    int level = 5;
    // Filled from the field class, without the underscore that C++ needs because the word is
    // reserved.
    Class class_ = Class::Any;
    bool bind = false;
    // Tells a written 0 from a field that is not there, which a plain int could not.
    std::optional<int> red;
    std::vector<Prize> prizes;
    // Keys start at 0 and gaps are filled: [0] = 0.5 and [2] = 2 give 0.5, 0, 2.
    ListFrom0<double> times;
    std::array<glm::vec2, 2> corners{};
    Boosts boosts;
    Doubled odd;
    Literal raw;
    ROW_FIELDS_WITH_BASE(Named, level, class_, bind, red, prizes, times, corners, boosts, odd, raw)
};

constexpr Table<int, ChestRow> chests{"test/Chest"};
// Fails the build if the table's iterators stop meeting the needs of a forward range, which the
// walk below relies on.
static_assert(std::ranges::forward_range<decltype(chests)>);

auto failsWith(const std::string& message) {
    return ThrowsMessage<Failure>(StrEq(message));
}

class Tables : public Test {
protected:
    Tables() {
        context.emplace<Resources>(source);
        // Rows 10 and 2 are equal and out of order on purpose, for the tests of shared rows and of
        // key order.
        ship("[10] = { name = 'twin' }, [2] = { name = 'twin' }, [0] = { name = 'zero', level = 9 }");
        Log::instance().toStandardError = false;
        Log::instance().onLine.add([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // Replaces the whole file, so the constructor's rows are gone from it.
    void ship(const char* text) { source->files["excel/test/Chest.table"] = text; }

    Context context;
    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
    std::vector<std::string> logged;
};

TEST_F(Tables, ReadEveryShapeOfFieldAndLeaveDefaults) {
    ship(
        R"({ name = "full", class = 1, bind = 1, red = 0, prizes = { { "a", 3 }, { "b" } }, times = { [0] = 0.5, [2] = 2 },
              corners = { { 1, 2 }, { 3, 4 } }, boosts = { hp = 7 }, odd = 4, raw = { "x", 1 } }, {})");
    const auto full = chests.at(1);
    EXPECT_EQ(full->name, "full");
    EXPECT_EQ(full->class_, ChestRow::Class::Warrior);
    EXPECT_TRUE(full->bind);
    EXPECT_EQ(full->red, 0);
    EXPECT_THAT(full->prizes, ElementsAre(FieldsAre("a", 3), FieldsAre("b", 1)));
    EXPECT_THAT(full->times, ElementsAre(0.5, 0, 2));
    EXPECT_EQ(full->corners[1], glm::vec2(3, 4));
    EXPECT_THAT(full->boosts.byName, ElementsAre(Pair("hp", 7)));
    EXPECT_EQ(full->odd.value, 8);
    EXPECT_EQ(full->raw, parse("'x', 1"));
    EXPECT_EQ(chests.at(2)->level, 5);
    EXPECT_EQ(chests.at(2)->red, std::nullopt);
}

TEST_F(Tables, AMisfitIsNamedByItsPlace) {
    // A message gives the path down to the value: prizes[1][2] is the second position of the first
    // prize, where 256 is too much for eight bits. A list ends at its first gap, so a prize under
    // key 2 alone is reported as unread and not silently lost. The limit of 4095 keeps one stray
    // key from filling millions of entries.
    const std::pair<const char*, const char*> cases[] = {
        {"{ level = 1.5 }", "test/Chest[1].level: expected a whole number, found the number 1.5"},
        {"{ prizes = { { 'a', 256 } } }",
         "test/Chest[1].prizes[1][2]: expected a number from 0 to 255, found the number 256"},
        {"{ prizes = { [2] = {} } }", "test/Chest[1].prizes[2]: nothing reads this field"},
        {"{ times = { [9999999] = 1 } }",
         "test/Chest[1].times: expected a number from 0 to 4095, found the number 9999999"},
        {"{ nmae = 'x' }", "test/Chest[1].nmae: nothing reads this field"},
        {"7", "test/Chest[1]: expected a table, found the number 7"},
        {"key = {}", "test/Chest, among the keys: expected a whole number, found the text \"key\""},
    };
    for (const auto& [text, message] : cases) {
        ship(text);
        EXPECT_THAT([] { chests.checkShipped(); }, failsWith(message));
    }
}

TEST_F(Tables, ShareEqualRowsAndReportMissingOnes) {
    // Equal rows are the same object, whichever key leads to them.
    EXPECT_EQ(chests.find(2), chests.find(10));
    // 2^32 + 2 would become 2 if it were cut to 32 bits, and would then wrongly find a row.
    EXPECT_FALSE(chests.find((1LL << 32) + 2));
    // find may come back empty, and reaching through an empty result throws Failure.
    EXPECT_THROW((void)chests.find(3)->level, Failure);
    EXPECT_THAT([] { chests.at(3); }, failsWith("the table test/Chest has no row 3"));
    EXPECT_FALSE(chests.findOrLog(4));
    EXPECT_THAT(logged, ElementsAre("the table test/Chest has no row 4"));
}

TEST_F(Tables, AnOverrideChangesOnlyWhatItNamesAndReplacesTheOneBefore) {
    const auto before = chests.at(2);
    // The unknown field newer is accepted here, while the same in a shipped row is an error.
    TableStore::applyOverride("test/Chest",
                              parse("[2] = { level = 6, newer = 1 }, [7] = { name = 'added' }"));
    EXPECT_EQ(chests.at(2)->level, 6);
    EXPECT_EQ(chests.at(2)->name, "twin");
    // Row 10 shared its object with row 2 until now, so the override must not write into that
    // object.
    EXPECT_EQ(chests.at(10)->level, 5);
    EXPECT_EQ(chests.at(7)->name, "added");
    // A row taken before the override keeps its old values.
    EXPECT_EQ(before->level, 5);

    TableStore::applyOverride("test/Chest", parse("[0] = { level = 1 }"));
    // The second override does not add to the first: row 2 is back at its shipped level and the
    // added row 7 is gone.
    EXPECT_EQ(chests.at(2)->level, 5);
    EXPECT_FALSE(chests.contains(7));
    TableStore::resetAllToShipped();
    EXPECT_EQ(chests.at(0)->level, 9);
}

TEST_F(Tables, AWalkIsInKeyOrderAndOutlivesAnOverride) {
    std::vector<int> keys;
    for (const auto& [key, row] : chests) {
        // Changes the table in the middle of the walk. The walk must go on over the rows it began
        // with, so key 1 never turns up and row 10 keeps its old name.
        TableStore::applyOverride("test/Chest", parse("[1] = {}, [10] = { name = 'changed' }"));
        keys.push_back(key);
        EXPECT_NE(row->name, "changed");
    }
    EXPECT_THAT(keys, ElementsAre(0, 2, 10));
    EXPECT_EQ(chests.last().row->name, "changed");
}

TEST_F(Tables, AnOverrideThatDoesNotFitChangesNothing) {
    const Literal misfit = parse("[0] = { level = 1 }, [2] = { level = 'high' }");
    TableStore::applyOverride("test/Chest", misfit); // Nobody knows the row struct yet.
    // The misfit shows up when the rows are first read. The override is then dropped as a whole,
    // so row 0 stays at 9 though its own part was fine.
    EXPECT_EQ(chests.at(0)->level, 9);
    EXPECT_THAT(logged, ElementsAre(StartsWith("dropped the server's override of test/Chest[2].level")));

    TableStore::applyOverride("test/Chest", parse("[0] = { level = 2 }"));
    // Now that the row struct is known, the misfit throws at once and the override before it stays
    // in force.
    EXPECT_THROW(TableStore::applyOverride("test/Chest", misfit), Failure);
    EXPECT_EQ(chests.at(0)->level, 2);
    EXPECT_THROW(TableStore::applyOverride("../Chest", misfit), Failure);
}

TEST(ShippedTables, EveryFileParses) {
    Context context;
    // Without these names an empty list would let the loop below pass without parsing anything.
    EXPECT_THAT(TableStore::shippedNames(), IsSupersetOf({"Define", "Lang", "PanelDefine"}));
    for (const std::string& name : TableStore::shippedNames()) EXPECT_NO_THROW(TableStore::literal(name));
}

} // namespace
} // namespace jade
