// The defence of the city: a dungeon of waves against the clock, where the role calls guards, places archers
// and mages with its tokens and inspires them, and at the end claims the experience at a multiplier that it
// pays for in gold; or sweeps it without going in.

#include "module/expMission/SwlcTables.h"
#include "module/mission/FubenTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/ActivityCalendar.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Levels.h"
#include "practice/features/Usables.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/WorldNotices.h"
#include "utils/DefineTables.h"

#include <cmath>
#include <numbers>

namespace jade::practice {
namespace {

constexpr int dungeonId = 5;
constexpr int mostGuards = 16, guardsPerCall = 4;
constexpr int waves = 10, monstersPerWave = 6;
constexpr std::int64_t expPerKill = 500'000;
constexpr std::int64_t waveSeconds = 45;
constexpr std::int64_t ticksPerSecond = 20;
/// Where the waves come from: north of the gate, where the role arrives.
constexpr Point waveGround{0, -680};
constexpr Constant<std::int64_t> expCap{"swlcExpCap"};
constexpr Constant<std::string> lowGuard{"swlcLowGuard"};
constexpr Constant<std::vector<std::string>> middleGuards{"swlcMidGuard"};

/// A role's entries today, and the run that it is in or has just ended.
struct Defence {
    std::optional<int> left; ///< Entries left today; none until the first is counted.
    bool isIn = false;       ///< On the defence map, in a run.
    int calls = 0, wave = 0;
    int placed = 0; ///< Archers and mages.
    std::int64_t exp = 0;
    std::int64_t endsAt = 0, nextWaveAt = 0; ///< Unix seconds.
    bool isInspired = false, hasGuards = false;
    std::vector<Ref<Monster>> foes; ///< Of the present wave.
    std::int64_t spawned = 0, killed = 0;
    std::optional<std::int64_t> unclaimed; ///< The experience of a run that has ended, until it is claimed.
};

int& entriesLeft(Role& role) {
    std::optional<int>& left = role.state<Defence>().left;
    if (!left) left = excel::Fuben.at(dungeonId)->enterCap;
    return *left;
}

std::int64_t secondsLeft(const Defence& run) {
    return std::max<std::int64_t>(0, run.endsAt - Calendar::now());
}

void report(Role& role) {
    const Defence& run = role.state<Defence>();
    role.send(server::swlcInfo{.callCur = run.calls,
                               .callCap = mostGuards,
                               .roundCur = run.wave,
                               .roundCap = waves,
                               .expCur = run.exp,
                               .expCap = expCap(),
                               .secLeft = secondsLeft(run),
                               .showInspire = run.hasGuards && !run.isInspired});
}

void sendCount(Role& role) {
    role.send(
        server::fubenSwlcNum{.num = entriesLeft(role), .totalNum = excel::Fuben.at(dungeonId)->enterCap});
}

void count(Role& role) {
    require(role.level >= excel::Fuben.at(dungeonId)->lvCap, "需要70级才能进入守卫龙城");
    require(entriesLeft(role) > 0, "今日守卫龙城次数已用完");
    require(!role.state<Defence>().unclaimed, "请先领取上次守卫的经验");
    --entriesLeft(role);
    ActivityCalendar::done(role, "swlc");
    sendCount(role);
}

Defence& runOf(Role& role) {
    Defence& run = role.state<Defence>();
    require(run.isIn, "不在守卫龙城中");
    return run;
}

void enter(Role& role) {
    require(!role.state<Defence>().isIn, "已在守卫龙城中");
    count(role);
    Zone& zone = World::openInstance(excel::Fuben.at(dungeonId)->mapId);
    World::teleport(role, zone);
    Defence& run = role.state<Defence>();
    run = {
        .left = run.left, .isIn = true, .endsAt = Calendar::now() + excel::Fuben.at(dungeonId)->minute * 60};
    report(role);
}

void sendWave(Role& role) {
    Defence& run = role.state<Defence>();
    Player& player = World::playerOf(role);
    ++run.wave;
    run.nextWaveAt = Calendar::now() + waveSeconds;
    run.foes.clear();
    // Each wave is a little stronger than the last.
    const std::string foe = fmt::format("monster_{}", 85 + run.wave);
    for (int n = 0; n < monstersPerWave; ++n)
        run.foes.emplace_back(
            player.zone().add<Monster>(foe, player.zone().roomyPoint(waveGround, {600, 80})));
    run.spawned += monstersPerWave;
    report(role);
}

void begin(Role& role) {
    require(runOf(role).wave == 0, "守卫已经开始");
    sendWave(role);
}

/// The n-th guard's place beside the role: four to a ring, each ring wider and turned from the last, so that
/// no two stand together.
Point guardPlace(int n) {
    constexpr double quarter = std::numbers::pi / 2;
    const int ring = n / guardsPerCall;
    const double angle = quarter * (n % guardsPerCall + 0.5) + quarter / 2 * ring;
    const double radius = 140 + 70.0 * ring;
    return Point{std::cos(angle), std::sin(angle)} * radius;
}

/// Guards stand on the places of the wall, in their order, and follow the role into the fight, each at its
/// own place beside it.
void callGuards(Role& role) {
    Defence& run = runOf(role);
    require(run.calls < mostGuards, "守卫已召唤满");
    Player& player = World::playerOf(role);
    const std::string guard = lowGuard();
    for (int n = 0; n < guardsPerCall && run.calls < mostGuards; ++n) {
        const auto place = excel::swlc::flush.at(run.calls % static_cast<int>(excel::swlc::flush.size()) + 1);
        const Point post = player.zone().terrain.nearestFree(Point::of(place->x, place->z));
        player.zone().add<Monster>(guard, post, &player).beside = guardPlace(run.calls);
        ++run.calls;
    }
    run.hasGuards = true;
    report(role);
}

void inspire(Role& role) {
    Defence& run = runOf(role);
    require(run.hasGuards && !run.isInspired, "现在不能鼓舞");
    run.isInspired = true;
    report(role);
}

/// An archer or a mage beside the role, for the token that it used.
void placeGuard(Role& role, const Usables::Use& use) {
    runOf(role);
    require(use.count == 1, "一次只能布置一名守卫");
    const std::vector<std::string> guards = middleGuards();
    const bool isMage = use.row.clickClosure.size() > 1 && use.row.clickClosure[1].text() == "mage";
    Player& player = World::playerOf(role);
    player.zone()
        .add<Monster>(guards.at(isMage ? 1 : 0),
                      player.zone().terrain.randomPoint(player.position(), {160, 120}), &player)
        .beside = guardPlace(mostGuards + role.state<Defence>().placed++);
    role.state<Defence>().hasGuards = true;
    report(role);
}

/// The experience of the monsters that got away is lost.
void finish(Role& role) {
    Defence& run = role.state<Defence>();
    if (!run.isIn) return;
    run.isIn = false;
    const std::int64_t escaped = std::int64_t{waves} * monstersPerWave - run.killed;
    const std::int64_t lost = std::min(std::max<std::int64_t>(0, expCap() - run.exp), escaped * expPerKill);
    run.unclaimed = run.exp;
    role.send(server::swlcFinish{.expGet = run.exp, .expLoss = lost});
}

void onKill(Role& role) {
    Defence& run = role.state<Defence>();
    if (!run.isIn) return;
    ++run.killed;
    run.exp = std::min(expCap(), run.exp + (run.isInspired ? expPerKill * 3 / 2 : expPerKill));
    const bool isWaveOver = std::ranges::none_of(
        run.foes, [](const Ref<Monster>& foe) { return foe && foe->isOnMap() && foe->isAlive(); });
    if (!isWaveOver) return report(role);
    if (run.wave >= waves) return finish(role);
    sendWave(role);
}

void claim(Role& role, const request::swlcGet& request) {
    Defence& run = role.state<Defence>();
    require(run.unclaimed.has_value(), "没有可领取的经验");
    const auto multiplier = excel::swlc::finish.find(static_cast<int>(request.pos));
    require(bool(multiplier), "没有这个倍数");
    Wallet::pay(role, Currency::Gold, multiplier->yuanbao);
    Levels::gainExp(role, *run.unclaimed * multiplier->mul);
    run.unclaimed.reset();
    role.send(server::swlcGet{});
}

void sweep(Role& role, const request::swlcSweep& request) {
    const auto way = excel::swlc::sweep.find(static_cast<int>(request.pos));
    require(bool(way), "没有这种扫荡");
    require(!role.state<Defence>().isIn, "已在守卫龙城中");
    count(role);
    Levels::gainExp(role, way->exp);
    Bag::give(role, way->itemId1, way->cnt1, true);
    if (!way->itemId2.empty()) Bag::give(role, way->itemId2, way->cnt2, true);
    role.send(server::swlcGet{});
}

} // namespace

class CityDefence : public Feature<CityDefence> {
public:
    CityDefence() {
        on<request::swlcQuery>(
            [](Role& role) { role.send(server::swlcQuery{.enterCntLeft = entriesLeft(role)}); });
        on<request::fubenSwlcNum>(sendCount);
        on<request::swlcEnter>(enter);
        on<request::swlcBegin>(begin);
        on<request::swlcFlush>(callGuards);
        on<request::swlcKill>(inspire);
        on<request::swlcGet>(claim);
        on<request::swlcSweep>(sweep);
        Usables::define("guard", placeGuard);
        listen<MonsterKilled>([](const MonsterKilled& kill) { onKill(kill.killer); });
        // Leaving early keeps what was earned.
        listen<EnteredMap>([](const EnteredMap& entry) {
            if (entry.mapId != excel::Fuben.at(dungeonId)->mapId) finish(entry.role);
        });
        listen<Tick>([](const Tick& tick) {
            if (tick.number % ticksPerSecond == 0) checkTime();
        });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all()) role->state<Defence>().left.reset();
        });
    }

private:
    /// A wave that is not beaten in time is followed by the next, and the run ends with the time.
    static void checkTime() {
        for (Role* role : Accounts::instance().online()) {
            Defence& run = role->state<Defence>();
            if (!run.isIn) continue;
            if (secondsLeft(run) == 0) {
                finish(*role);
            } else if (run.wave > 0 && run.wave < waves && Calendar::now() >= run.nextWaveAt) {
                sendWave(*role);
            }
        }
    }
};

PRACTICE_FEATURE(CityDefence)

} // namespace jade::practice
