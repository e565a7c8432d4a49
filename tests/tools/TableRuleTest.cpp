/*
 * Expands short rule texts and compares the written lines, or the message of the error thrown,
 * with the expected ones.
 */
#include "table-rules/Rule.h"

#include <gmock/gmock.h>

namespace jade::rules {
namespace {

TEST(TableRule, WorksOutExpressions) {
    // Among the rules pinned here: a remainder takes the divisor's sign (-1 % 3 is 2), elements
    // count from 1, sums bind tighter than ranges (1..2 + 1 has 3 items), and the branch not
    // chosen is never worked out.
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 * 3 ^ 2 - -1", "20"},
        {"[7 / 2, 7 // 2, -1 % 3, 0.1 + 0.2, 10 ^ 15, -0]", "{ 3.5, 3, 2, 0.3, 1000000000000000, 0 }"},
        {"[round(1234, 50), min(2, floor(1.9)), count(1..2 + 1)]", "{ 1250, 1, 3 }"},
        {"['id_' + pad(7, 3), [\"a\", 'b'][2]]", R"({ "id_007", "b" })"},
        {"1 >= 2 || !('a' == 'b') ? 'taken' : [][5]", "taken"},
    };
    for (const auto& [expression, written] : cases)
        EXPECT_EQ(expand("<${" + expression + "}>", ""), "<" + written + ">\n");
}

TEST(TableRule, RepeatsAndChoosesLines) {
    // The @let inside the loops changes the outer id, so numbering runs on from a to b.
    EXPECT_EQ(expand(R"(@let id = 0
@for name, last in [["a", 2],
                    ["b", 1]]
  @for level in 1..last
    @let id = id + 1
    @if level == last
${id}:${name}!
    @else
${id}:${name}
    @end
  @end
@end)",
                     ""),
              "1:a\n2:a!\n3:b!\n");
}

TEST(TableRule, NamesTheLineOfAMistake) {
    // An unclosed block is reported at the line that opens it.
    const std::pair<const char*, const char*> cases[] = {
        {"\n${levl}", "x.rule:2: levl has no value here"},
        {"@for i in 1..3\n${[5, 6][i]}\n@end", "x.rule:2: { 5, 6 } has no element 3"},
        {"@if 1\n", "x.rule:1: this block has no @end"},
        {"${1 / 0}", "x.rule:1: the result is inf"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { expand(each.first, "x.rule"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(each.second)));
}

} // namespace
} // namespace jade::rules
