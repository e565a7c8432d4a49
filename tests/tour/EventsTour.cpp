/*
 * Walks one event window from page to page, after an item and a top-up have been granted. Each
 * page is opened by its menu entry and left to settle before the visit, so all the visits look at
 * the same window path. The last page stays open after the loop, and the steps that follow use its
 * button before the window is closed.
 */
#include "tour/Tour.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string events = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = events + "/menu/Content/";

TEST_F(Tour, Events) {
    console("events all");
    console("item item_ym 420");
    Msg::chargeRe("charge_98");
    settle();
    click("**/wonderfulActivities");
    settle();
    // Each pair holds the entry's node name under menu and the ending of the visit's name: resYm
    // is clicked and visited as events-resource-return. Keep godOfWealth last, because the Consume
    // click after the loop needs its page open.
    const std::pair<const char*, const char*> pages[] = {{"totalCharge", "top-up"},
                                                         {"chargeRank", "top-up-ranking"},
                                                         {"totalConsume", "spending"},
                                                         {"luckyTurnTable", "lucky-wheel"},
                                                         {"mysteryTurnTable", "mystery-wheel"},
                                                         {"totalDigs", "digs"},
                                                         {"resYm", "resource-return"},
                                                         {"chargeRebate", "rebate"},
                                                         {"chargeGift", "daily-gift"},
                                                         {"invest", "investment"},
                                                         {"superBoss", "super-boss"},
                                                         {"collectYM", "collection-race"},
                                                         {"mysteryShop", "mystery-shop"},
                                                         {"godOfWealth", "god-of-wealth"}};
    for (const auto& [id, name] : pages) {
        reveal(menu + id);
        click(menu + id);
        settle();
        visit(std::string("events-") + name, events);
    }
    // A win on the counter.
    click(events + "/WealthGod/Consume");
    settle();
    wait(4.2);
    settle();
    visit("events-god-of-wealth-win", events);
    click(events + "/Close");
}

} // namespace
} // namespace jade
