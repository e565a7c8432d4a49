/*
 * Checks the reader and writer of table literals by feeding them text and comparing values,
 * written forms and error messages. parse takes the contents of a table without its outer braces,
 * parseValue takes a complete value, and parseFile also accepts comments and a byte order mark.
 * The written form has a fixed order, which lets the tests compare it as plain text.
 */
#include "utils/TableLiteral.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using namespace TableLiteral;

TEST(TableLiteral, ReadsEveryFormAndWritesItBack) {
    // A nil entry is dropped but still uses up its position, so 1, nil, 3 keeps the 3 under key 3.
    // The later of two equal keys wins, and 1.0 is the same key as 1. 9007199254740993 is 2^53 +
    // 1, which a double cannot hold, so whole numbers must not pass through one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "{}"},
        {" 1, 'a'; true,\n false, ", R"({1, "a", true, false})"},
        {"b = 1, a = { [0] = 0, 1 }, [\"x/y\"] = 2, [-3] = 4",
         R"({[-3] = 4, a = {1, [0] = 0}, b = 1, ["x/y"] = 2})"},
        {"1, nil, 3, gone = nil", "{1, [3] = 3}"},
        {"a = 1, a = 2, [1] = 'x', [1.0] = 'y'", R"({"y", a = 2})"},
        {"+1, -0x1F, 1.5e3, .25, 2E-2, 9007199254740993", "{1, -31, 1500, 0.25, 0.02, 9007199254740993}"},
        {R"('it\'s\t\65\x42\\n', "汉\n\"")", R"({"it's\009AB\\n", "汉\n\""})"},
    };
    for (const auto& [text, written] : cases) {
        const Literal table = parse(text);
        EXPECT_EQ(writeValue(table), written);
        // Both written forms must lead back to an equal table: writeValue with its braces through
        // parseValue, write through parse.
        EXPECT_EQ(parseValue(written), table) << text;
        EXPECT_EQ(parse(write(table)), table) << text;
    }
}

TEST(TableLiteral, NamesThePlaceOfAnError) {
    // Places are line and column, both from 1, and columns count characters, not bytes: in the
    // first case the 2 stands in column 8, though its byte would be the 12th. An unclosed text is
    // reported at its opening quote, a missing brace just past the end. Of the 100,000 braces, the
    // 65th is refused.
    const std::pair<std::string, const char*> cases[] = {
        {"a = 1,\n  '汉字' 2", "text:2:8: expected a comma or the end"},
        {"a = launch()", "text:1:5: expected a value"},
        {"1,,2", "text:1:3: expected a value"},
        {"{ 1", "text:1:4: expected a comma or '}'"},
        {"1 }", "text:1:3: expected a comma or the end"},
        {"[true] = 1", "text:1:2: expected a number or a text as the key"},
        {"[1] 2", "text:1:5: expected '='"},
        {"1, 'open\n'", "text:1:4: this text is not closed on its line"},
        {"'\\", "text:1:1: this text is not closed on its line"},
        {"'\\256'", "text:1:3: malformed escape"},
        {"12abc", "text:1:1: malformed number"},
        {"1e999", "text:1:1: malformed number"},
        {"1 -- only files have comments", "text:1:3: expected a comma or the end"},
        {std::string(100'000, '{'), "text:1:65: tables are nested too deeply"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { parse(each.first); },
                    testing::ThrowsMessage<SyntaxError>(testing::StrEq(each.second)));
}

TEST(TableLiteral, FilesMayHaveCommentsAndAByteOrderMark) {
    // The last comment ends with the text and not with a line break, and the two dashes inside
    // quotes stay part of the value.
    EXPECT_EQ(parseFile("\xEF\xBB\xBF-- heading\na = -1, -- why\nb = '--' --", "file"),
              parse("a = -1, b = '--'"));
}

TEST(TableLiteral, LookUpsChainThroughWhatIsMissing) {
    const Literal table = parse("'one', 'two', [4] = 'four', row = { list = { 7 } }");
    EXPECT_EQ(table["row"]["list"][1].integer(), 7);
    // Looking into a missing entry gives nil again, so a chain needs no check at each step.
    EXPECT_TRUE(table["none"][3]["deeper"].isNil());
    // The elements are the unbroken run from 1. Key 3 is missing, so 'four' under key 4 is not one
    // of them.
    EXPECT_EQ(table.elements().size(), 2u);
    EXPECT_THROW(table[1].number(), Failure);
}

TEST(TableLiteral, DumpsElementsThenNumbersThenNamesAndARepeatOnlyOnce) {
    EXPECT_EQ(dump(parse("z = 'text', [0] = true, 5, { 1.5 }")),
              "{\n  \t5, \n  \t{\n  \t  \t1.5\n  \t}, \n  \t[0] = true, \n  \tz = \"text\"\n}");
    EXPECT_EQ(dump("bare"), "bare");
    EXPECT_EQ(dump({}), "nil");
    const Literal shared = parse("1");
    // The same table appears twice in the list. It is written out once, and the second time only
    // its address is shown.
    EXPECT_THAT(dump(Literal::list({shared, shared})), testing::HasSubstr("}, \n  \t(table: 0x"));
}

TEST(TableLiteral, LargeTablesOrderAndReplaceTheirKeysAsSmallOnesDo) {
    // Many keys share a long beginning, one is that beginning alone, and they come in no order.
    std::string text = "['Model/Monster/xy'] = 'bare', ";
    // 17 and 40 have no common factor, so i * 17 % 40 gives each number from 0 to 39 once, in the
    // order 0, 17, 34, 11 and so on.
    for (int i = 0; i < 40; ++i) text += fmt::format("['Model/Monster/xy{}'] = {}, ", i * 17 % 40, i);
    text +=
        "['Model/Monster/xy3'] = 'again', ['Model/Monster/xy5'] = nil, [-7] = 1, [70000000000] = 2, [-7] = 3";
    const Literal table = parse(text);

    EXPECT_EQ(table["Model/Monster/xy"].text(), "bare");
    EXPECT_EQ(table["Model/Monster/xy3"].text(), "again");
    EXPECT_TRUE(table["Model/Monster/xy5"].isNil());
    // 17 * 33 = 561 leaves 1 when divided by 40, so multiplying by 33 undoes the 17. Here 39 * 33
    // = 1287 leaves 7, and 7 * 17 = 119 leaves 39.
    EXPECT_EQ(table["Model/Monster/xy39"].integer(), 39 * 33 % 40); // i with i * 17 % 40 == 39
    EXPECT_EQ(table[-7].integer(), 3);
    EXPECT_EQ(table[70'000'000'000].integer(), 2);
    const auto entries = table.entries();
    // The bare key, the 40 numbered ones less xy5, which was set to nil, and two number keys make
    // 42. Keys given twice count once.
    ASSERT_EQ(entries.size(), 1 + 40 - 1 + 2);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Literal &before = entries[i - 1].key, &after = entries[i].key;
        // Numbers come before texts and each kind rises strictly. Texts compare character by
        // character, so xy10 stands before xy2.
        EXPECT_TRUE(after.isText() ? !before.isText() || before.text() < after.text()
                                   : before.integer() < after.integer())
            << writeValue(before) << " before " << writeValue(after);
    }
}

} // namespace
} // namespace jade
