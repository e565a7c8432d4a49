/*
 * Keeps a boss fight with a score for each role on one map. Entering brings in the boss once per
 * opening, kills and seconds spent on the map add to the score, and every second each player there
 * is sent the ranking with his own place in it. A closed session clears hasBoss_, so that the next
 * opening gets a boss again.
 */
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr int tyrantMap = 305;
constexpr auto tyrant = "monster_bjjl";
constexpr std::int64_t scoreAKill = 500, scoreASecond = 20;
constexpr std::size_t listed = 10;

struct TyrantScore {
    std::int64_t score = 0;
};

std::string session() {
    return TimedEvents::sessionOf("bjjl_1", "bjjl_2");
}

} // namespace

/// The tyrant event: its boss on its map, and a ranking of those who fight there, in which the made-up
/// players climb too. Those on the map score every second and for each kill. `activity bjjl_1 0` opens it.
class Tyrant : public Feature<Tyrant> {
public:
    Tyrant() {
        on<request::baojunEnter>([this](Role& role) {
            TimedEvents::enter(role, session());
            // hasBoss_ stays true after the boss has died, so later entrants do not bring in
            // another during the same session.
            if (!hasBoss_) World::zoneOf(tyrantMap).add<Monster>(tyrant, Point{220, 160});
            hasBoss_ = true;
        });
        // Any monster killed on the map counts, not the boss alone.
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            if (World::placeOf(kill.killer).mapId == tyrantMap)
                kill.killer.state<TyrantScore>().score += scoreAKill;
        });
        listen<EventSecond>([this](const EventSecond& second) { onSecond(second.now); });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            if (World::placeOf(ask.role).mapId == tyrantMap) Travel::flyToTown(ask.role);
        });
    }

private:
    void onSecond(std::int64_t now) {
        if (!TimedEvents::isOpen(session())) {
            hasBoss_ = false;
            return;
        }
        const auto here = TimedEvents::on(tyrantMap);
        if (here.empty()) return;
        // Every score is raised before the ranking is made, so the list and the role's own score
        // in the report agree.
        for (Role* role : here) role->state<TyrantScore>().score += scoreASecond;
        // The last function scores the made-up players: with now at 1000, number 0 has 3000 and
        // number 2 has 5000 % 5000 = 0. The remainder keeps them below 5000.
        const auto ranking = TimedEvents::ranking(
            tyrantMap, [](Role& each) { return each.state<TyrantScore>().score; },
            [now](std::size_t n) { return static_cast<std::int64_t>((now * (n + 3)) % 5000); });
        for (Role* role : here) {
            server::baojunQuery report{.time = TimedEvents::secondsLeft(session())};
            // The loop runs past the ten that are listed, so a role in place 11, counted from 0,
            // still learns his rank of 12.
            for (std::size_t place = 0; place < ranking.size(); ++place) {
                if (place < listed)
                    report.list.push_back({.name = ranking[place].name, .score = ranking[place].score});
                if (ranking[place].role == role) report.rank = static_cast<std::int64_t>(place) + 1;
            }
            report.score = role->state<TyrantScore>().score;
            role->send(report);
        }
    }

    bool hasBoss_ = false;
};

PRACTICE_FEATURE(Tyrant)

} // namespace jade::practice
