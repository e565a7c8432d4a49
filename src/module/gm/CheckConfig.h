#pragma once

#include <string_view>

namespace jade {

/// Checks the tables against each other: ids that one table names must be keys of another, icons must bind to
/// a picture of their own name, and broadcasts must use the display kinds, channels and segment kinds that
/// the chat knows. Each table with problems is one warning in the log, a line per problem; a clean table says
/// nothing.
class CheckConfig {
public:
    static void startCheck();

    /// Logs one table's problems under its header; nothing when there are none.
    static void printResult(std::string_view header, std::string_view problems);
};

} // namespace jade
