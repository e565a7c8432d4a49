/*
 * Draws a ranking row through the shared showScoreLine; ranks 1 to 3 take podium[0] to podium[2],
 * and 0 or 4 falls back to white.
 */
#include "module/demonIntrude/LeftItem.h"

#include "module/activityCommonShow/ScoreLine.h"

namespace jade {
namespace {

std::string_view colourOf(int rank) {
    constexpr std::string_view podium[] = {"FF0000", "FFD700", "9400d3"};
    return rank >= 1 && rank <= std::ssize(podium) ? podium[rank - 1] : "FFFFFF";
}

} // namespace

void LeftItem::onInit(int rank, std::string_view name, std::int64_t score) {
    showScoreLine(node(), rank, name, score, colourOf(rank));
}

} // namespace jade
