/*
 * Runs a fight in two stages on one map, shared by everyone there. The first to join brings in the
 * guards, kills count alive_ down, and the last guard's death brings in the boss. Each change is
 * reported to all on the map, and closing the event readies it for the next opening.
 */
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr auto key = "mjdb";
constexpr int areaMap = 301;
constexpr int guards = 6;
constexpr auto guard = "monster_70", boss = "monster_10011";

} // namespace

/// The treasure snatch of the secret area: a band of guards, and once they have fallen, their boss.
/// `activity mjdb 0` opens it.
class TreasureSnatch : public Feature<TreasureSnatch> {
public:
    TreasureSnatch() {
        on<request::gemsnatchJoinIn>([this](Role& role) {
            TimedEvents::enter(role, key);
            role.send(server::gemsnatchJoinIn{.cntDown = TimedEvents::secondsLeft(key)});
            // Only the first to join starts the guards; a later one finds the stage under way and
            // just gets its report.
            if (index_ == 0) nextStage();
            report(role);
        });
        on<request::gemsnatchLeave>([](Role& role) {
            if (World::placeOf(role).mapId == areaMap) Travel::flyToTown(role);
        });
        listen<MonsterKilled>([this](const MonsterKilled& kill) {
            // With alive_ at 0 the stage is already over, and the count must not fall below it.
            if (World::placeOf(kill.killer).mapId != areaMap || alive_ == 0) return;
            if (kill.monsterId != guard && kill.monsterId != boss) return;
            --alive_;
            if (alive_ == 0 && index_ == 1) return nextStage();
            for (Role* role : TimedEvents::on(areaMap)) report(*role);
        });
        listen<EventSecond>([this](const EventSecond&) {
            // nextStage starts with the guards only from 0, so without this a second opening would
            // have no fight.
            if (!TimedEvents::isOpen(key)) index_ = 0;
        });
    }

private:
    void nextStage() {
        Zone& zone = World::zoneOf(areaMap);
        ++index_;
        if (index_ == 1) {
            total_ = alive_ = guards;
            // The six guards stand in a row, 100 apart, from x = -250 to x = 250.
            for (int n = 0; n < guards; ++n) zone.add<Monster>(guard, Point{-250.0 + 100 * n, 150});
        } else {
            total_ = alive_ = 1;
            zone.add<Monster>(boss, Point{0, 0});
        }
        for (Role* role : TimedEvents::on(areaMap)) report(*role);
    }

    void report(Role& role) const {
        role.send(server::gemsnatchMonsterInfo{.index = index_, .totalNum = total_, .num = alive_});
    }

    int index_ = 0; ///< 1 while the guards stand, 2 for the boss.
    std::int64_t total_ = 0, alive_ = 0;
};

PRACTICE_FEATURE(TreasureSnatch)

} // namespace jade::practice
