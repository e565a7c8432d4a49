/*
 * Runs the timed event `smmz`, with each role's rank and stay kept in its MazeRun. Entering a map
 * restarts the stay, EventSecond counts it up on a floor, and the fifth second reports that floor
 * as explored. Checking in gives a rank, which a role must have to enter the chamber. DayBegan
 * clears the ranks and their counter. Hours and time left come from TimedEvents.
 */
#include "practice/features/Accounts.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr auto key = "smmz";
constexpr int chamber = 329;
// The order matters: a floor's place here, counted from 1, is the number sent to the client.
constexpr int floors[] = {321, 322, 323, 328};
constexpr std::int64_t secondsToExplore = 5;

struct MazeRun {
    std::int64_t rank = 0; ///< 0 until registered.
    std::int64_t onFloorFor = 0;
};

bool isFloor(int mapId) {
    return std::ranges::count(floors, mapId) > 0;
}

} // namespace

/// The stone-tomb maze: its floors are explored by staying a while, its judge ranks those who register, and
/// the ranked enter the chamber of its boss. The made-up players register first. `activity smmz 0` opens it.
class StoneMaze : public Feature<StoneMaze> {
public:
    StoneMaze() {
        on<request::mizhenEnter>([](Role& role) { TimedEvents::enter(role, key); });
        on<request::mizhenRank>(
            [](Role& role) { role.send(server::mizhenRank{.num = role.state<MazeRun>().rank}); });
        on<request::mizhenCheckIn>([this](Role& role) {
            require(TimedEvents::isOpen(key), "活动尚未开启");
            MazeRun& run = role.state<MazeRun>();
            // Checking in again keeps the first rank. The seven made-up players take ranks 1 to 7,
            // so the first role to register gets 8 and the next 9.
            if (run.rank == 0)
                run.rank = static_cast<std::int64_t>(TimedEvents::standIns().size()) + ++registered_;
            role.send(server::mizhenCheckIn{.num = run.rank});
            role.send(server::mizhenRank{.num = run.rank});
        });
        on<request::mizhenBossEnter>([](Role& role) {
            require(role.state<MazeRun>().rank > 0, "请先登记排名");
            // A rank outlasts the session in which it was given, so the hours are checked as well.
            require(TimedEvents::isOpen(key), "活动尚未开启");
            World::teleport(role, World::zoneOf(chamber));
        });
        listen<EnteredMap>([](const EnteredMap& entry) {
            // Any change of map restarts the count, so seconds on two floors do not add up.
            entry.role.state<MazeRun>().onFloorFor = 0;
            const std::int64_t left = TimedEvents::secondsLeft(key);
            if (isFloor(entry.mapId)) entry.role.send(server::mizhenQuery{.state = 0, .time = left});
            if (entry.mapId == chamber) entry.role.send(server::mizhenBossQuery{.state = 1, .time = left});
        });
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            if (World::placeOf(kill.killer).mapId == chamber)
                kill.killer.send(server::mizhenBossQuery{.state = 0, .time = TimedEvents::secondsLeft(key)});
        });
        listen<EventSecond>([](const EventSecond&) {
            for (Role* role : Accounts::instance().all()) {
                const int mapId = World::placeOf(*role).mapId;
                if (!role->isOnline() || !isFloor(mapId)) continue;
                // The count runs on past the limit, and testing for equality sends the report once
                // per stay.
                if (++role->state<MazeRun>().onFloorFor != secondsToExplore) continue;
                // Map 321 gives p1, and map 328, the last of the four, gives p4.
                const auto place = std::ranges::find(floors, mapId) - std::begin(floors) + 1;
                role->send(server::mizhenQuery{
                    .state = 1, .pos = fmt::format("p{}", place), .time = TimedEvents::secondsLeft(key)});
            }
        });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            const int mapId = World::placeOf(ask.role).mapId;
            if (isFloor(mapId) || mapId == chamber) Travel::flyToTown(ask.role);
        });
        listen<DayBegan>([this](const DayBegan&) {
            // The counter and the ranks go together: a rank that was kept would soon be given to a
            // second role.
            registered_ = 0;
            for (Role* role : Accounts::instance().all()) role->state<MazeRun>() = {};
        });
    }

private:
    std::int64_t registered_ = 0;
};

PRACTICE_FEATURE(StoneMaze)

} // namespace jade::practice
