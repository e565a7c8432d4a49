#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/Player.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr int carnivalMap = 303;
constexpr int waves = 3;
constexpr int monstersAWave = 4;
constexpr std::int64_t secondsBetweenWaves = 10; ///< After a wave has fallen.
constexpr std::int64_t secondsAWave = 60;        ///< The most that a wave is given before the next comes.
constexpr auto waveMonster = "monster_60", boss = "monster_10009";

std::string session() {
    return TimedEvents::sessionOf("tjyb_1", "tjyb_2");
}

} // namespace

/// The gold carnival: waves of monsters on its map, the last one led by a boss, each wave at its time, or a
/// short while after the last one falls if that is sooner. The first comes once the session is open and a
/// player is there. It opens in its sessions' hours, or with `activity tjyb_1 0`.
class GoldCarnival : public Feature<GoldCarnival> {
public:
    GoldCarnival() {
        listen<EnteredMap>([this](const EnteredMap& entry) {
            if (entry.mapId == carnivalMap) report(entry.role);
        });
        listen<MonsterKilled>([this](const MonsterKilled& kill) {
            if (World::placeOf(kill.killer).mapId != carnivalMap || left_ == 0) return;
            if (kill.monsterId == boss) isBossDead_ = true;
            if (--left_ == 0 && round_ < waves) nextAt_ = std::min(nextAt_, secondsBetweenWaves);
            reportAll();
        });
        listen<EventSecond>([this](const EventSecond&) { onSecond(); });
        listen<LeaveAsked>([](const LeaveAsked& ask) {
            if (World::placeOf(ask.role).mapId == carnivalMap) Travel::flyToTown(ask.role);
        });
    }

private:
    void onSecond() {
        if (!TimedEvents::isOpen(session())) {
            // The next session begins afresh, on a field cleared of this one's monsters.
            if (round_ > 0) clearTheField();
            round_ = left_ = cap_ = 0;
            nextAt_ = -1;
            isBossDead_ = false;
            return;
        }
        if (TimedEvents::on(carnivalMap).empty()) return;
        if (round_ == 0 && nextAt_ < 0) nextAt_ = 0;
        if (nextAt_ < 0) return;
        if (nextAt_-- > 0) return;
        nextAt_ = -1;
        spawnWave();
    }

    void spawnWave() {
        Zone& zone = World::zoneOf(carnivalMap);
        ++round_;
        left_ += monstersAWave; // Those of the last wave still standing count with this one.
        for (int n = 0; n < monstersAWave; ++n) zone.add<Monster>(waveMonster, Point{-200.0 + 130 * n, 120});
        if (round_ == waves) {
            zone.add<Monster>(boss, Point{0, -100});
            ++left_;
        }
        cap_ = left_;
        nextAt_ = round_ < waves ? secondsAWave : -1;
        reportAll();
    }

    static void clearTheField() {
        Zone& zone = World::zoneOf(carnivalMap);
        for (Monster* monster : zone.all<Monster>())
            if (monster->monsterId == waveMonster || monster->monsterId == boss) zone.remove(*monster);
    }

    void report(Role& role) const {
        role.send(server::ybjnhInfo{.bossHasDie = isBossDead_,
                                    .monsterCntLeft = left_,
                                    .secLeft = TimedEvents::secondsLeft(session()),
                                    .round = round_,
                                    .monsterCntCap = cap_,
                                    .roundCap = waves,
                                    .secLeftNextRound = std::max<std::int64_t>(0, nextAt_)});
    }
    void reportAll() const {
        for (Role* role : TimedEvents::on(carnivalMap)) report(*role);
    }

    int round_ = 0;
    int left_ = 0, cap_ = 0;
    std::int64_t nextAt_ = -1; ///< Seconds to the next wave; -1 while none is due.
    bool isBossDead_ = false;
};

PRACTICE_FEATURE(GoldCarnival)

} // namespace jade::practice
