/*
 * Visits the server activity window tab by tab, first for a new server, then on its fourth day,
 * and last for a merged server with another role. Each stage sets the day, gold or top-up before
 * it opens the window, and the window is closed before the day changes.
 */
#include "module/activity/ActivityPaths.h"
#include "tour/Tour.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using namespace paths;

TEST_F(Tour, ServerActivities) {
    for (const char* line : {"gold 90000", "lv 45"}) console(line);
    Msg::chargeRe("charge_98");
    click("**/serviceActivities");
    settle();
    visit("server-activities-fund", activities);

    // Each pair holds a tab's number and the ending of the visit's name. Tab 5 is not here,
    // because it is visited after the console has set day 4.
    const std::pair<int, const char*> tabs[] = {
        {2, "gift-bags"}, {3, "level-race"}, {7, "boss-hunt"}, {8, "castle"}, {9, "guild-goals"}};
    for (const auto& [tab, name] : tabs) {
        click(activityTab(tab));
        settle();
        visit(std::string("server-activities-") + name, activities);
    }
    // The loop ended on tab 9, so the level race is opened again to reach its second page.
    click(activityTab(3));
    click(activityView("Athletics") + "/tabs/tab2");
    settle();
    visit("server-activities-level-ranks", activities);
    click(activities + "/Close");

    console("day 4");
    click("**/serviceActivities");
    click(activityTab(5));
    settle();
    visit("server-activities-gem-race", activities);
    click(activities + "/Close");

    console("merge 2");
    console("gold 90000");
    roads::enterAsAnotherRole(*this, newcomer, "风吟");
    Msg::chargeRe("charge_328");
    click("**/serviceActivities");
    settle();
    visit("merged-activities-gift-bags", activities);
    const std::pair<int, const char*> merged[] = {
        {3, "top-up"}, {4, "top-up-ranking"}, {5, "spending-ranking"}};
    for (const auto& [tab, name] : merged) {
        click(activityTab(tab));
        settle();
        visit(std::string("merged-activities-") + name, activities);
    }
}

} // namespace
} // namespace jade
