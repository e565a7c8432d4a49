/*
 * Runs the kill-ranking battle on top of the timed event named by `key`. Entering the event's map
 * sets up a role's `Battle` state, deaths change it through `onDeath`, and `report` turns it into
 * the panel that the client shows. The event's clock and the list of roles on the map come from
 * `TimedEvents`; only the tallies are kept here. `isIn` ties it together: a death counts only for
 * roles that have it set.
 */
#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr auto key = "cbtx";
constexpr std::int64_t preparingSeconds = 30;
constexpr int preparing = 1, fighting = 2;
constexpr int revives = 5;
constexpr std::int64_t killHonor = 100;

/// A role's battle: its kills, its score and the revives that it has left.
struct Battle {
    // `run` counts kills since the role's own last death; `kills` and `score` survive a death.
    std::int64_t kills = 0, score = 0, run = 0;
    int revivesLeft = 0;
    bool isIn = false;
};

int battleMap() {
    return excel::ActivityMgr.at(key)->mapId;
}

/// The preparation is the first half minute of the event.
bool isPreparing() {
    return TimedEvents::isOpen(key) && TimedEvents::secondsOpen(key) < preparingSeconds;
}

void report(Role& role) {
    const Battle& battle = role.state<Battle>();
    const auto here = TimedEvents::on(battleMap());
    const auto standIns = static_cast<std::int64_t>(TimedEvents::standIns().size());
    const std::int64_t left = TimedEvents::secondsLeft(key);
    role.send(
        server::cbtxInfo{.secLeft = isPreparing() ? preparingSeconds - TimedEvents::secondsOpen(key) : left,
                         .totalNum = static_cast<std::int64_t>(here.size()) + standIns,
                         .nowNum = static_cast<std::int64_t>(here.size()) + standIns - left % 4,
                         .killNum = battle.kills,
                         .scoreNum = battle.score,
                         .stage = isPreparing() ? preparing : fighting,
                         .reviveNum = battle.revivesLeft,
                         .totalReviveNum = revives});
}

// The fallen role is settled first, as a death with no killer, or with a killer outside the
// battle, still costs a revive and ends the run. The revives stop at 0.
void onDeath(const RoleDied& death) {
    Battle& fallen = death.role.state<Battle>();
    if (!fallen.isIn) return;
    fallen.run = 0;
    fallen.revivesLeft = std::max(0, fallen.revivesLeft - 1);
    report(death.role);
    if (!death.killer || !death.killer->state<Battle>().isIn) return;
    Role& killer = *death.killer;
    Battle& battle = killer.state<Battle>();
    ++battle.kills;
    ++battle.run;
    battle.score += killHonor;
    report(killer);
    // The whole map hears of the kill, with the run capped at 7: a ninth kill in a row is still
    // sent as 7.
    for (Role* each : TimedEvents::on(battleMap()))
        each->send(server::cbtxKillBroad{.killNum = static_cast<int>(std::min<std::int64_t>(battle.run, 7)),
                                         .killHuman = killer.name,
                                         .killHumanJob = killer.job,
                                         .killHumanSex = killer.sex,
                                         .dieHuman = death.role.name,
                                         .dieHumanJob = death.role.job,
                                         .dieHumanSex = death.role.sex});
}

} // namespace

/// The kill-ranking battle: half a minute to gather, then every death costs a revive and every kill scores;
/// runs of kills are announced to the whole map. `activity cbtx 0` opens it.
class KillRanking : public Feature<KillRanking> {
public:
    KillRanking() {
        listen<EnteredMap>([](const EnteredMap& entry) {
            Battle& battle = entry.role.state<Battle>();
            const bool isIn = entry.mapId == battleMap();
            // Only a real arrival resets the tallies; a second `EnteredMap` for the same map keeps
            // them. Leaving clears just `isIn`, so the old figures stay until the next arrival.
            if (isIn && !battle.isIn) battle = {.revivesLeft = revives, .isIn = true};
            battle.isIn = isIn;
            if (isIn) report(entry.role);
        });
        listen<RoleDied>(onDeath);
        listen<EventSecond>([](const EventSecond&) {
            for (Role* role : TimedEvents::on(battleMap())) report(*role);
        });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            if (ask.role.state<Battle>().isIn) Travel::flyToTown(ask.role);
        });
        command("cbtxend", [](Role& role, Arguments&) { role.send(server::cbtxEnd{}); });
    }
};

PRACTICE_FEATURE(KillRanking)

} // namespace jade::practice
