/*
 * Holds the entry windows and trackers of the timed events to the shared budgets and to the leak
 * check. Small builders and constants make up the server's reports. A table then lists, for each
 * window, its title, how to open it and a message that arrives while it is open. The leak checks
 * further down repeat most of these openings and add entry windows that the table does not have.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "module/SecretAreaDespoil/SecretAreaDespoil.h"
#include "module/SecretAreaDespoil/SecretAreaTrace.h"
#include "module/captureTheFlag/CaptureTheFlagPanel.h"
#include "module/chenbatianxia/chenbatianxiaNpcPanel.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/demonIntrude/DemonIntrudePanel.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/goldCarnival/GoldCarnivalPanel.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/huodong/KuangdongPanel.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/shiMuMiZhen/MizhenDescView.h"
#include "module/shiMuMiZhen/ShiMuMiZhenPanel.h"
#include "module/tyrantCame/TyrantCamePanel.h"
#include "module/tyrantCame/TyrantTrace.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// Sorted from the best down, in steps of 10: a count of 3 gives 1000, 990 and 980, for players
// numbered from 1. A count of 0 gives an empty list.
std::vector<server::PlayerScore> scores(int count) {
    std::vector<server::PlayerScore> list;
    for (int n = 0; n < count; ++n) list.push_back({fmt::format("玩家{}", n + 1), 1000 - 10 * n});
    return list;
}

server::wzzcInfo flagReport() {
    server::wzzcInfo report{.secLeft = 600,
                            .teamScore = 3,
                            .enemyScore = 2,
                            .myRank = 4,
                            .myData = {0, "星岭霜郎", 80},
                            .myFlag = 1,
                            .showBack = 1};
    // The first field alternates between 0 and 1, so eight fighters get 0 and seven get 1. The
    // last field falls by one each time, from 200 to 186.
    for (int n = 0; n < 15; ++n) report.list.push_back({n % 2, fmt::format("战士{}", n + 1), 200 - n});
    return report;
}

// Shared by the table and the leak check. It can be used inside their lambdas without a capture
// because it lives at namespace scope.
const server::cbtxInfo battle{.secLeft = 900,
                              .totalNum = 30,
                              .nowNum = 21,
                              .killNum = 4,
                              .scoreNum = 400,
                              .stage = 2,
                              .reviveNum = 3,
                              .totalReviveNum = 5};

// Each row holds a title, a function that opens the window and a function that builds the message.
// The lambdas capture nothing, so whatever they use is either built on the spot or stands at
// namespace scope.
const bench::WindowCase windows[] = {
    {"kill-ranking entry", [](HeadlessClient&) { chenbatianxiaNpcPanel::instance().show(); },
     []() -> wire::Message { return battle; }},
    {"kill-ranking tracker",
     [](HeadlessClient& client) {
         chenbatianxiaView::instance().show();
         // The same report serves as the later message too, so this case measures an update whose
         // values have not changed.
         client.receive(battle);
     },
     []() -> wire::Message { return battle; }},
    {"flag-capture tracker", [](HeadlessClient& client) { client.receive(flagReport()); },
     []() -> wire::Message { return flagReport(); }},
    {"demon-invasion tracker",
     [](HeadlessClient& client) {
         // The tracker is shown before its report arrives, unlike the flag-capture one, for which
         // the report is the whole opening.
         LeftPanel::instance().show();
         client.receive(server::mzrqInfo{.myScore = 30, .myRank = 9, .secLeft = 600, .list = scores(7)});
     },
     []() -> wire::Message {
         // Differs from the opening report in score, rank and seconds left, while the seven listed
         // players stay the same.
         return server::mzrqInfo{.myScore = 40, .myRank = 8, .secLeft = 590, .list = scores(7)};
     }},
    {"gold-carnival tracker",
     [](HeadlessClient& client) {
         TracePanel::instance().show();
         client.receive(server::ybjnhInfo{0, 12, 600, 2, 20, 5, 30});
     },
     []() -> wire::Message { return server::ybjnhInfo{0, 11, 599, 2, 20, 5, 29}; }},
    {"tyrant tracker",
     [](HeadlessClient& client) {
         TyrantTrace::instance().show();
         client.receive(server::baojunQuery{.list = scores(10), .rank = 4, .score = 700, .time = 900});
     },
     []() -> wire::Message {
         // Moves the player's own figures only: rank 4 becomes 3, score 700 becomes 800 and time
         // 900 becomes 899.
         return server::baojunQuery{.list = scores(10), .rank = 3, .score = 800, .time = 899};
     }},
    {"snatch tracker",
     [](HeadlessClient& client) {
         // Here the message comes first and the tracker is shown after it. The leak check below
         // shows the same tracker without any message.
         client.receive(server::gemsnatchJoinIn{.cntDown = 900});
         SecretAreaTrace::instance().show();
     },
     []() -> wire::Message { return server::gemsnatchMonsterInfo{.index = 1, .totalNum = 30, .num = 12}; }},
    {"maze judge", [](HeadlessClient&) { ShiMuMiZhenPanel::instance().showViewByJob(NpcJob::MazeRanking); },
     []() -> wire::Message { return server::mizhenRank{.num = 7}; }},
    {"mine overseer", [](HeadlessClient&) { KuangdongPanel::instance().show(); },
     []() -> wire::Message { return server::kuangdongExChange{.state = 1}; }},
    {"mine tracker", [](HeadlessClient&) { KuangdongtimePanel::open(); },
     []() -> wire::Message { return server::kuangdongPower{.powerNum = 300}; }},
};

// Takes the whole table, so a new row is covered here without further code, whereas its leak check
// needs a line of its own.
WINDOW_BUDGETS(windows)

STAYS_FLAT(killRankingEntry, chenbatianxiaNpcPanel::instance().show())
STAYS_FLAT(killRankingTracker, chenbatianxiaView::instance().show(); client.receive(battle))
STAYS_FLAT(flagCaptureTracker, client.receive(flagReport()))
STAYS_FLAT(demonInvasionEntry, DemonIntrudePanel::instance().show())
STAYS_FLAT(demonInvasionTracker, LeftPanel::instance().show();
           client.receive(server::mzrqInfo{.myScore = 30, .myRank = 9, .secLeft = 600, .list = scores(7)}))
STAYS_FLAT(goldCarnivalEntry, GoldCarnivalPanel::instance().show())
STAYS_FLAT(goldCarnivalTracker, TracePanel::instance().show();
           client.receive(server::ybjnhInfo{0, 12, 600, 2, 20, 5, 30}))
STAYS_FLAT(tyrantEntry, TyrantCamePanel::instance().show())
STAYS_FLAT(tyrantTracker, TyrantTrace::instance().show();
           client.receive(server::baojunQuery{.list = scores(10), .rank = 4, .score = 700, .time = 900}))
STAYS_FLAT(snatchEntry, SecretAreaDespoil::instance().show())
STAYS_FLAT(snatchTracker, SecretAreaTrace::instance().show())
STAYS_FLAT(mazeDescription, MizhenDescView::instance().show())
STAYS_FLAT(mazeJudge, ShiMuMiZhenPanel::instance().showViewByJob(NpcJob::MazeRanking))
STAYS_FLAT(mineOverseer, KuangdongPanel::instance().show())
STAYS_FLAT(mineTracker, KuangdongtimePanel::open())

} // namespace
} // namespace jade
