/*
 * Covers the windows of the city's defence, the blacksmith's trials and the six-path dungeon.
 * Windows that react to a server message are rows with an opener and an update, and go to
 * WINDOW_BUDGETS. Those that do not are kept in a second table and are timed for their first
 * opening alone. The openers also serve the STAYS_FLAT scenes, so both kinds of measurement see
 * the same content.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/expMission/ExpMissionQuick.h"
#include "module/expMission/ExpMissionTip.h"
#include "module/mainUI/MainUI.h"
#include "module/mission/SixSamsaraEnterPanel.h"
#include "module/mission/SixSamsaraMission.h"
#include "module/task/TaskView.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// The remainders keep the counters within their caps: callCur stays in 0 to 16 and roundCur in 0
// to 10. Round 1 opens a window with 599 seconds left, and round 7 updates it to 7 calls,
// 7,000,000 experience and 593 seconds.
server::swlcInfo progress(int round = 1) {
    return {.callCur = round % 17,
            .callCap = 16,
            .roundCur = round % 11,
            .roundCap = 10,
            .expCur = 1'000'000 * round,
            .expCap = 33'000'000,
            .secLeft = 600 - round % 600,
            .showInspire = round % 2};
}

void openEntry(HeadlessClient& client) {
    client.receive(server::swlcQuery{2});
}
void openSweeps(HeadlessClient& client) {
    // The sweeps are shown on top of the entry window, whose message has to arrive first.
    openEntry(client);
    ExpMissionQuick::instance().show();
}
void openReward(HeadlessClient& client) {
    client.receive(server::swlcFinish{.expGet = 3'000'000'000, .expLoss = 12'000'000});
}
void openToolbar(HeadlessClient& client) {
    client.receive(progress());
}
void openSidePanel(HeadlessClient& client) {
    // Switches the task view to this dungeon before the progress arrives, so that the message
    // finds the side panel in place.
    MainUI::instance().getTaskView().fubenView("swlc");
    client.receive(progress());
}
void openBlacksmith(HeadlessClient& client) {
    BlacksmithPanel::instance().show();
    client.receive(server::equipectypeInfo{.score = 4500, .totalScore = 4500, .remainSec = 250});
}

// Round 1 asks for 2 items and names ldlh_2, round 7 asks for 3 and names ldlh_8, so the update
// changes the texts as well as the time.
server::bossLdlh floor(int round = 1) {
    return {.bossAlive = round % 2,
            .hasNextFloor = 1,
            .itemId = "item_lhl",
            .itemCntNeed = 1 + round % 5,
            .secLeft = 1800 - round % 1800,
            .bossConfigId = fmt::format("ldlh_{}", 1 + round % 12)};
}

void openSixPathPanel(HeadlessClient& client) {
    SixSamsaraMission::instance().enterSixSamsara();
    client.receive(floor());
}
void openFloorGuide(HeadlessClient&) {
    // The guide is told its npc before it is shown. The client goes unnamed in the parameters,
    // which are there to fit the opener's signature in the table.
    SixSamsaraMission::instance().npcId = "npc_57";
    SixSamsaraMission::instance().show();
}
void openSixPathEntry(HeadlessClient&) {
    SixSamsaraEnterPanel::instance().show();
}

// Each update differs from what its opener sent, such as 900 points after 4500, so the redraw has
// something to change.
const bench::WindowCase windows[] = {
    {"city's defence", openEntry, []() -> wire::Message { return server::swlcQuery{1}; }},
    {"defence's reward", openReward,
     []() -> wire::Message { return server::swlcFinish{.expGet = 20'000'000, .expLoss = 0}; }},
    {"defence's toolbar", openToolbar, []() -> wire::Message { return progress(7); }},
    {"defence's side panel", openSidePanel, []() -> wire::Message { return progress(7); }},
    {"blacksmith's trials", openBlacksmith,
     []() -> wire::Message {
         return server::equipectypeInfo{.score = 900, .totalScore = 900, .remainSec = 100};
     }},
    {"six-path side panel", openSixPathPanel, []() -> wire::Message { return floor(7); }},
};

WINDOW_BUDGETS(windows)

// These change with no message of the server, so only their first opening has a budget.
const bench::WindowCase unchanging[] = {
    {"defence's sweeps", openSweeps, nullptr},
    {"six-path floor guide", openFloorGuide, nullptr},
    {"six-path way in", openSixPathEntry, nullptr},
};
void firstOpeningOfTheUnchanging(benchmark::State& state) {
    // The benchmark's argument is the index into the table, so a new row gets its own run without
    // further code.
    bench::firstOpening(state, unchanging[state.range(0)]);
}
// DenseRange includes its upper end, hence the size less one: three rows give 0, 1 and 2.
BENCHMARK(firstOpeningOfTheUnchanging)
    ->DenseRange(0, std::size(unchanging) - 1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

STAYS_FLAT(cityDefence, openEntry(client))
STAYS_FLAT(defenceSweeps, openSweeps(client))
STAYS_FLAT(defenceReward, openReward(client))
STAYS_FLAT(defenceToolbar, openToolbar(client))
STAYS_FLAT(defenceRules, ExpMissionTip::instance().show())
STAYS_FLAT(blacksmith, openBlacksmith(client))
STAYS_FLAT(floorGuide, openFloorGuide(client))
STAYS_FLAT(sixPathEntry, openSixPathEntry(client))

} // namespace
} // namespace jade
