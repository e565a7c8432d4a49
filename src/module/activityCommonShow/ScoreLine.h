#pragma once

#include <cstdint>
#include <string_view>

namespace jade {

class Node;

/// Writes a line of an event's scoreboard, which holds the texts "rank", "name" and "score": the place, the
/// name as its player typed it and the score, all in one colour.
void showScoreLine(Node& line, int place, std::string_view name, std::int64_t score, std::string_view colour);

} // namespace jade
