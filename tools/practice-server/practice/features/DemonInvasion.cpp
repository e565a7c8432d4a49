/*
 * Ranks roles on one map by the kills they make there. Kills add to the killer's own state, and a
 * tick each second, while the event is open, sends every role on the map a fresh summary with its
 * score, its rank, the head of the list and the time left.
 */
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr auto key = "mzrq";
constexpr int invadedMap = 302;
constexpr std::int64_t pointsAKill = 10;
constexpr std::size_t listed = 7;

struct InvasionPoints {
    std::int64_t points = 0;
};

} // namespace

/// The demon invasion: each kill on its map scores, and those there are ranked among the made-up players,
/// whose points grow as the event goes on. `activity mzrq 0` opens it.
class DemonInvasion : public Feature<DemonInvasion> {
public:
    DemonInvasion() {
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            if (World::placeOf(kill.killer).mapId == invadedMap)
                kill.killer.state<InvasionPoints>().points += pointsAKill;
        });
        listen<EventSecond>([](const EventSecond& second) {
            if (TimedEvents::isOpen(key))
                for (Role* role : TimedEvents::on(invadedMap)) report(*role, second.now);
        });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            if (World::placeOf(ask.role).mapId == invadedMap) Travel::flyToTown(ask.role);
        });
    }

private:
    static void report(Role& role, std::int64_t now) {
        // The made-up score of entry n is now / 3 * (n + 1), wrapped to stay within 0 to 399. With
        // now at 300 the first three get 100, 200 and 300, and the fourth wraps to 0.
        const auto ranking = TimedEvents::ranking(
            invadedMap, [](Role& each) { return each.state<InvasionPoints>().points; },
            [now](std::size_t n) { return static_cast<std::int64_t>((now / 3 * (n + 1)) % 400); });
        server::mzrqInfo info{.myScore = role.state<InvasionPoints>().points,
                              .secLeft = TimedEvents::secondsLeft(key)};
        // The loop runs past the listed places, so that a role in ninth place still learns its
        // rank although the list stops at seven.
        for (std::size_t place = 0; place < ranking.size(); ++place) {
            if (place < listed)
                info.list.push_back({.name = ranking[place].name, .score = ranking[place].score});
            if (ranking[place].role == &role) info.myRank = static_cast<std::int64_t>(place) + 1;
        }
        role.send(info);
    }
};

PRACTICE_FEATURE(DemonInvasion)

} // namespace jade::practice
