#include "tour/Tour.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string events = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = events + "/menu/Content/";

TEST_F(Tour, Events) {
    console("events all");
    Msg::chargeRe("charge_98");
    settle();
    click("**/wonderfulActivities");
    settle();
    const std::pair<const char*, const char*> pages[] = {{"totalCharge", "top-up"},
                                                         {"chargeRank", "top-up-ranking"},
                                                         {"totalConsume", "spending"},
                                                         {"luckyTurnTable", "lucky-wheel"},
                                                         {"mysteryTurnTable", "mystery-wheel"}};
    for (const auto& [id, name] : pages) {
        reveal(menu + id);
        click(menu + id);
        settle();
        visit(std::string("events-") + name, events);
    }
    click(events + "/Close");
}

} // namespace
} // namespace jade
