/*
 * Keeps the score of a two-camp battle on one map and reports it to the roles there. Entering the
 * map gives a role a fresh Fighter record and a camp; flags gathered and deaths then change these
 * records and the camps' flag totals. Such changes, and a tick every fifth second, send each role
 * on the map its own view, built from the records and a ranking by TimedEvents. Scoring rests on
 * isIn, so the map-entry listener has to set it first.
 */
#include "practice/features/Calendar.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Things.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr auto key = "wzzc";
constexpr int battleMap = 306;
constexpr auto flag = "collect_15";
constexpr Point flagAt{0, 0};
constexpr Point campAt[] = {{-300, -220}, {300, 220}};
constexpr std::int64_t scoreAFlag = 30, scoreAKill = 10, backCooldown = 30;
constexpr std::size_t listed = 10;

/// What a fighter has done in the battle.
struct Fighter {
    int camp = 0;
    std::int64_t flags = 0, kills = 0, deaths = 0, assists = 0;
    std::int64_t backAt = 0; ///< When the way back to camp was last taken.
    bool isIn = false;

    // Two flags and three kills give 2 * 30 + 3 * 10 = 90.
    std::int64_t score() const { return flags * scoreAFlag + (kills + assists) * scoreAKill; }
};

} // namespace

/// The flag-capture battle: two camps, a flag in the middle that grows again after it is taken, and points
/// for flags, kills and help. The made-up players fill both camps' ranking. `activity wzzc 0` opens it.
class FlagBattle : public Feature<FlagBattle> {
public:
    FlagBattle() {
        listen<EnteredMap>([this](const EnteredMap& entry) {
            Fighter& fighter = entry.role.state<Fighter>();
            const bool isIn = entry.mapId == battleMap;
            // Runs only on the step from outside to inside, and replaces the whole record, so
            // counts and cooldown start from zero. Entrants alternate: the first gets camp 0, the
            // second camp 1, the third camp 0. It must precede the update of isIn below, which
            // would hide that step.
            if (isIn && !fighter.isIn) fighter = {.camp = static_cast<int>(joined_++ % 2), .isIn = true};
            // Entering any other map sets this to false, which is how leaving the battle is
            // noticed.
            fighter.isIn = isIn;
            if (isIn && !hasFlag_) {
                World::zoneOf(battleMap).add<Gatherable>(flag, flagAt);
                hasFlag_ = true;
            }
            if (isIn) report(entry.role);
        });
        listen<Gathered>([this](const Gathered& deed) {
            Fighter& fighter = deed.role.state<Fighter>();
            if (deed.collectId != flag || !fighter.isIn) return;
            ++fighter.flags;
            ++campFlags_[fighter.camp];
            deed.role.send(server::wzzcRobSuccess{});
            reportAll();
        });
        listen<RoleDied>([this](const RoleDied& death) {
            if (!death.role.state<Fighter>().isIn) return;
            ++death.role.state<Fighter>().deaths;
            // A death may have no killer, and a killer outside the battle earns nothing.
            if (death.killer && death.killer->state<Fighter>().isIn) ++death.killer->state<Fighter>().kills;
            reportAll();
        });
        on<request::wzzcBack>([this](Role& role) {
            Fighter& fighter = role.state<Fighter>();
            require(fighter.isIn, "不在战场中");
            // A way back taken at 1000 is open again at 1030. The same sum sets showBack in the
            // report.
            require(Calendar::now() >= fighter.backAt + backCooldown, "回营冷却中");
            fighter.backAt = Calendar::now();
            World::teleport(role, World::zoneOf(battleMap), campAt[fighter.camp]);
            report(role);
        });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            if (ask.role.state<Fighter>().isIn) Travel::flyToTown(ask.role);
        });
        listen<EventSecond>([this](const EventSecond& second) {
            // Refreshes the time left and the ranking even when nobody scores.
            if (second.now % 5 == 0) reportAll();
        });
    }

private:
    void reportAll() {
        for (Role* role : TimedEvents::on(battleMap)) report(*role);
    }

    void report(Role& role) {
        const Fighter& fighter = role.state<Fighter>();
        // Roles are ranked by score; the made-up players get 60, 53, 46 and so on as n grows.
        const auto ranking = TimedEvents::ranking(
            battleMap, [](Role& each) { return each.state<Fighter>().score(); },
            [](std::size_t n) { return static_cast<std::int64_t>(60 - 7 * n); });
        server::wzzcInfo info{.secLeft = TimedEvents::secondsLeft(key),
                              .teamScore = campFlags_[fighter.camp],
                              .enemyScore = campFlags_[1 - fighter.camp],
                              .myData = {.camp = fighter.camp, .name = role.name, .score = fighter.score()},
                              .myFlag = static_cast<int>(fighter.flags),
                              .myKill = static_cast<int>(fighter.kills),
                              .myDie = static_cast<int>(fighter.deaths),
                              .myAssist = static_cast<int>(fighter.assists),
                              .showBack = Calendar::now() >= fighter.backAt + backCooldown};
        // The loop runs past the ten listed places because the role's own rank may lie beyond
        // them: place 13 gives myRank 14.
        for (std::size_t place = 0; place < ranking.size(); ++place) {
            Role* who = ranking[place].role;
            // A made-up player has no role behind it, so its camp follows from its place: even is
            // 0, odd is 1.
            const int camp = who ? who->state<Fighter>().camp : static_cast<int>(place % 2);
            if (place < listed)
                info.list.push_back(
                    {.camp = camp, .name = ranking[place].name, .score = ranking[place].score});
            if (who == &role) info.myRank = static_cast<int>(place) + 1;
        }
        role.send(info);
    }

    std::int64_t joined_ = 0;
    // Flags taken by each camp, indexed by Fighter::camp, which must therefore stay 0 or 1. Kept
    // apart from the fighters' records, so a role that enters again does not lower its camp's
    // total.
    std::int64_t campFlags_[2] = {0, 0};
    bool hasFlag_ = false;
};

PRACTICE_FEATURE(FlagBattle)

} // namespace jade::practice
