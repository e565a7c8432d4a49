/*
 * Measures the events window page by page: what a first opening costs, what a redraw costs after a
 * new reply, and, through STAYS_FLAT, a pass over the whole menu. One table pairs a page's menu id
 * with a function that builds its reply, and both benchmarks and the pass read that table. An
 * opening goes from the menu choice to the reply, one frame and the list of quads, while a redraw
 * needs just a reply and a draw. The benchmarks pick pages by position, so the table's length and
 * their ranges have to agree.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "harness/LoginRoad.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "peer/Message.h"

namespace jade {
namespace {

/// A page of the window, and a reply that fills it.
struct Page {
    const char* id;
    // The opening asks for round 0 and the redraws for 1, 2, 3 and so on, which lets a reply
    // differ from the one before it.
    std::function<wire::Message(int round)> reply;
};

// The round is added to all three places alike, so the numbers change but their falling order does
// not: round 5 gives 299005, 298005 and 297005.
std::vector<RankEntry> board(int round) {
    std::vector<RankEntry> places;
    for (int place = 1; place <= 3; ++place)
        places.push_back(
            {.index = place, .name = "甲乙丙", .uid = "u", .num = 300000 - place * 1000 + round});
    return places;
}

/// The latest draws of a busy server.
std::vector<server::WheelWin> records() {
    std::vector<server::WheelWin> won;
    // Even draws win the equipment and odd ones the item, so the fifteen records mix eight of the
    // first with seven of the second.
    for (int draw = 0; draw < 15; ++draw)
        won.push_back({.name = "甲乙丙", .itemId = draw % 2 ? "item_yb500" : "equip_0_1_2100", .cnt = 1});
    return won;
}

const std::vector<Page>& pages() {
    // Built on the first call and kept, so the references that the benchmarks hold to its pages
    // stay valid.
    static const std::vector<Page> all = {
        {"totalCharge",
         [](int round) {
             return wire::Message(server::totalChargeActInfo{.charge_num = 30000 + round,
                                                             .remainSec = 9000,
                                                             .list = {1, 2},
                                                             .calculated = 1,
                                                             .actIdx = 2});
         }},
        {"resHZ",
         [](int round) {
             return wire::Message(server::resHunZhuActInfo{
                 .hunZhuNum = 300 + round, .remainSec = 9000, .list = {1}, .calculated = 1});
         }},
        {"chargeRebate",
         [](int round) {
             // The num runs through 0, 1 and 2 and starts again, so neighbouring rounds never send
             // the same reply.
             return wire::Message(server::chargeRebateActInfo{
                 .remainSec = 9000, .list = {{1, 2, 1}}, .num = round % 3, .dayIdx = 5});
         }},
        {"onlineGift",
         [](int round) {
             return wire::Message(server::onlinegiftActInfo{.onlineSec = 4000 + round, .remainSec = 9000});
         }},
        {"chargeRank",
         [](int round) {
             return wire::Message(server::chargeRankActInfo{
                 .charge_num = 500, .remainSec = 9000, .list = board(round), .selfRank = 2, .calculated = 1});
         }},
        {"luckyTurnTable",
         [](int round) {
             // Only YScore depends on the round, going back and forth between 2 and 3. The fifteen
             // records are built anew for each reply but have the same content.
             return wire::Message(server::luckyTurnTableActInfo{.chargeNum = 9000,
                                                                .consumeNum = 4000,
                                                                .XScore = 4,
                                                                .YScore = 2 + round % 2,
                                                                .dayRemain = 9000,
                                                                .remainSec = 90000,
                                                                .turnRecord = records()});
         }},
        {"mysteryTurnTable",
         [](int round) {
             return wire::Message(server::mysteryTurnTableActInfo{.chargeNum = 9000,
                                                                  .consumeNum = 4000,
                                                                  .score = 30000 + round,
                                                                  .dayRemain = 9000,
                                                                  .remainSec = 90000,
                                                                  .turnRecord = records()});
         }},
        {"chargeGift",
         [](int round) {
             return wire::Message(server::chargeGiftActInfo{
                 .remainSec = 9000, .list = {{1, 1 + round % 2, 1}}, .calculated = 0, .dayIdx = 3});
         }},
        {"invest",
         [](int round) {
             // The round moves hasTake between 1 and 2, while canTake stays at 1.
             return wire::Message(server::investInfo{
                 .remainDay = 5, .remainSec = 9000, .hasTake = 1 + round % 2, .canTake = 1});
         }},
        {"superBoss", [](int round) { return wire::Message(server::superBossQuery{.day = 1 + round % 3}); }},
        {"godOfWealth",
         [](int round) {
             server::godWealthActInfo info{.charge_num = 3000 + round, .remainSec = 9000, .list = {1}};
             for (int win = 0; win < 15; ++win)
                 info.takeRecord.push_back({.name = "甲乙丙", .cost = 100, .got = 150});
             return wire::Message(info);
         }},
        {"collectYM",
         [](int round) {
             server::collectActActInfo info{
                 .actId = "collectYM", .totalNum = 300 + round, .remainSec = 9000, .firstName = "甲乙丙"};
             // The first tier has 0 as its second number and the other four have 2. The third
             // number follows the round, so round 4 gives {1, 0, 1}, {2, 2, 1} and so on up to {5,
             // 2, 1}.
             for (int tier = 1; tier <= 5; ++tier) info.list.push_back({tier, tier == 1 ? 0 : 2, round % 3});
             return wire::Message(info);
         }},
        {"mysteryShop",
         [](int round) {
             server::mysteryShopInfo info{.updateSec = 7000, .remainSec = 9000};
             // The last number flips for each good on every round, and the middle one shifts by up
             // to 4. Good 2 in round 3 is {2, 123, 1}, and in round 4 it is {2, 124, 0}.
             for (int good = 1; good <= 6; ++good)
                 info.shopRecord.push_back({good, good * 60 + round % 5, (good + round) % 2});
             return wire::Message(info);
         }},
    };
    return all;
}

struct PlayerAtTheEvents : HeadlessClient {
    // The window is shown and drawn once here, before any page is chosen, so that openPage carries
    // the cost of the page and not that of the window around it.
    PlayerAtTheEvents() {
        start();
        enterWorld(*this, {.watchesGate = false});
        RechargeFeedback::instance().show();
        frame();
        drawFrame(list);
    }
    // The page is chosen before its reply arrives, and a frame runs between the reply and the
    // drawing. Both benchmarks go through here, the redraw one before its clock starts.
    void openPage(const Page& page) {
        RechargeFeedback::instance().onCellMenu(page.id);
        receive(page.reply(0));
        frame();
        drawFrame(list);
    }

    DrawList list;
};

void firstOpeningOfEachPage(benchmark::State& state) {
    // An index past the end of the table makes at() throw instead of reading beyond it.
    const Page& page = pages().at(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        // Each iteration needs a player of its own, since a second opening by the same player
        // would not be a first one. Making the player is kept off the clock.
        auto player = std::make_unique<PlayerAtTheEvents>();
        state.ResumeTiming();
        player->openPage(page);
        state.PauseTiming();
        // Without this reset the player would be destroyed at the end of the loop body, when the
        // clock is running again.
        player.reset();
        state.ResumeTiming();
    }
    state.SetLabel(page.id);
    bench::timeBudget(std::string("an events page, opened for the first time with its data: ") + page.id, 16);
}
// Both ends of the range count, so 0 to 12 covers the thirteen pages. A page added to the table is
// not measured until the 12 is raised, here and for the redraw below.
BENCHMARK(firstOpeningOfEachPage)->DenseRange(0, 12)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfAnEventsPage(benchmark::State& state) {
    const Page& page = pages().at(static_cast<std::size_t>(state.range(0)));
    PlayerAtTheEvents player;
    player.openPage(page);
    int round = 0;
    for ([[maybe_unused]] auto each : state) {
        // The round is raised before use because openPage has already sent round 0. Building the
        // reply is part of the measured time.
        player.receive(page.reply(++round));
        drawFrame(player.list);
    }
    state.SetLabel(page.id);
    bench::timeBudget(std::string("an events page, redrawn after a server update: ") + page.id, 1);
}
BENCHMARK(redrawOfAnEventsPage)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// Replies arrive one after another with no frame in between, and the window is closed at the end,
// so a repeated call begins by showing it again.
void openEveryPage(HeadlessClient& client) {
    RechargeFeedback& window = RechargeFeedback::instance();
    window.show();
    for (const Page& page : pages()) {
        window.onCellMenu(page.id);
        client.receive(page.reply(0));
    }
    window.find<Button>("Close").onClick();
}

STAYS_FLAT(eventsPages, openEveryPage(client))

} // namespace
} // namespace jade
