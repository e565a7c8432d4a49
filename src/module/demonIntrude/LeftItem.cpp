#include "module/demonIntrude/LeftItem.h"

#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "utils/Text.h"

namespace jade {
namespace {

std::string_view colourOf(int rank) {
    constexpr std::string_view podium[] = {"FF0000", "FFD700", "9400d3"};
    return rank >= 1 && rank <= std::ssize(podium) ? podium[rank - 1] : "FFFFFF";
}

} // namespace

void LeftItem::onInit(int rank, std::string_view name, std::int64_t score) {
    const std::string_view colour = colourOf(rank);
    find<Text>("name").setText(colored(literal(name), colour));
    find<Text>("score").setText(colored(score, colour));
    find<Text>("rank").setText(colored(rank, colour));
}

} // namespace jade
