/*
 * Writes one scoreboard line; the name passes through literal before the colour is added, so that
 * the colour's own markup stays outside it.
 */
#include "module/activityCommonShow/ScoreLine.h"

#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "utils/Text.h"

namespace jade {

void showScoreLine(Node& line, int place, std::string_view name, std::int64_t score,
                   std::string_view colour) {
    line.find<Text>("rank").setText(colored(place, colour));
    line.find<Text>("name").setText(colored(literal(name), colour));
    line.find<Text>("score").setText(colored(score, colour));
}

} // namespace jade
