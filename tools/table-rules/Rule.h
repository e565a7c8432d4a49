#pragma once

#include <string>
#include <string_view>

/// Large regular tables are written as rules: the build turns data/PATH.rule into the resource PATH.table.
/// A rule is a table file in which `${expression}` is filled in, and in which some lines are directives:
///
///     @let id = 0
///     @for prefix, attack in [["ZS", "wugong"], ["FS", "mogong"]]
///       @for level in 1..80
///         @let id = id + 1
///         [${id}] = { key = "${prefix}_${level}", ${attack}Max = ${floor(12 * level ^ 1.3)},
///         @if level % 10 == 0
///           quality = ${[2, 3, 4][min(3, level // 10)]},
///         @end
///         },
///       @end
///     @end
///
/// Directives: `@let`, `@for`, `@if`, `@else`, `@end`. Several names before `=` or `in` take a list apart.
/// A directive goes on over the next lines while a `[` is open. A variable keeps its value to the end of the
/// file. Values: numbers, texts in either quotes, and lists, whose positions count from 1. `a..b` includes
/// both ends. Operators: `+` (which also joins texts or lists) `- * / // % ^`, `== != < <= > >=`, `&& || !`,
/// `condition ? a : b`. Functions: floor, ceil, abs, round(x), round(x, step), min, max, count(list),
/// pad(number, digits).
namespace jade::rules {

/// Throws on a mistake, with a message that begins "SOURCE:LINE: ".
std::string expand(std::string_view rule, std::string_view source);

} // namespace jade::rules
