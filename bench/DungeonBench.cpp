#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/expMission/ExpMissionQuick.h"
#include "module/expMission/ExpMissionTip.h"
#include "module/mainUI/MainUI.h"
#include "module/task/TaskView.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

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
    MainUI::instance().getTaskView().fubenView("swlc");
    client.receive(progress());
}
void openBlacksmith(HeadlessClient& client) {
    BlacksmithPanel::instance().show();
    client.receive(server::equipectypeInfo{.score = 4500, .totalScore = 4500, .remainSec = 250});
}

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
};

WINDOW_BUDGETS(windows)

/// The sweeps change with no message of the server, so only their first opening has a budget.
void firstOpeningOfTheSweeps(benchmark::State& state) {
    bench::firstOpening(state, {"defence's sweeps", openSweeps, nullptr});
}
BENCHMARK(firstOpeningOfTheSweeps)->Iterations(10)->Unit(benchmark::kMillisecond);

STAYS_FLAT(cityDefence, openEntry(client))
STAYS_FLAT(defenceSweeps, openSweeps(client))
STAYS_FLAT(defenceReward, openReward(client))
STAYS_FLAT(defenceToolbar, openToolbar(client))
STAYS_FLAT(defenceRules, ExpMissionTip::instance().show())
STAYS_FLAT(blacksmith, openBlacksmith(client))

} // namespace
} // namespace jade
