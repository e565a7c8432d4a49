// War gods: summon charges that come back one at a time on a countdown, up to a daily number, whether or not
// any has been spent; the fifth war god is bought; the one summoned fights beside the hero, and goes with him
// from map to map, until another takes its place or it falls. A map that forbids war gods keeps it out while
// the hero is there, and the window says that it is not out meanwhile.

#include "common/SceneTables.h"
#include "module/Mars/MarsTables.h"
#include "practice/Feature.h"
#include "practice/features/Accounts.h"
#include "practice/features/Calendar.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/Player.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr int warGods = 5;
constexpr int bought = 5;
constexpr std::int64_t rechargeSeconds = 60; ///< Short, so that a charge is seen coming back.
constexpr std::int64_t startingCharges = 3;
constexpr std::int64_t ticksPerSecond = 20;

struct WarGodSummons {
    std::int64_t charges = startingCharges;
    std::int64_t rechargedToday = 0;
    std::int64_t nextChargeAt = 0; ///< 0 while none is coming.
    bool isBought = false;
    int summoned = 0;
    Ref<Monster> fighter;
    bool isKeptOut = false; ///< The summoned one waits for a map that lets it fight.
};

bool isUnlocked(const Role& role, const WarGodSummons& gods, int number) {
    if (number == bought) return gods.isBought;
    const auto row = excel::Zhanshen.at(number);
    // Every role here has logged in on its first day; the VIP level opens the others.
    return row->loginDay == 1 || (row->vipLv > 0 && role.vipLv >= row->vipLv);
}

/// Brings back the charge that is due, and keeps the next one coming while one can still come back today: the
/// window reads a day without a countdown as a day that has had all its recoveries.
void recharge(WarGodSummons& gods) {
    if (gods.nextChargeAt != 0 && Calendar::now() >= gods.nextChargeAt) {
        ++gods.charges;
        ++gods.rechargedToday;
        gods.nextChargeAt = 0;
    }
    if (gods.nextChargeAt == 0 && gods.rechargedToday < Define::callZhanshenCnt())
        gods.nextChargeAt = Calendar::now() + rechargeSeconds;
}

void sendInfo(Role& role) {
    WarGodSummons& gods = role.state<WarGodSummons>();
    recharge(gods);
    server::zhanshenQuery reply{
        .cntLeft = gods.charges,
        .secLeft =
            gods.nextChargeAt == 0 ? 0 : std::max<std::int64_t>(0, gods.nextChargeAt - Calendar::now())};
    for (int number = 1; number <= warGods; ++number) {
        const bool isFighting = gods.summoned == number && gods.fighter;
        reply.state.push_back(isFighting ? 2 : isUnlocked(role, gods, number) ? 1 : 0);
    }
    role.send(reply);
}

void remove(WarGodSummons& gods) {
    if (const Ref<Monster> fighter = std::exchange(gods.fighter, {})) fighter->zone().remove(*fighter);
}

void putAway(WarGodSummons& gods) {
    remove(gods);
    gods.summoned = 0;
    gods.isKeptOut = false;
}

bool allowsWarGods(int mapId) {
    const auto scene = excel::Scene.find(mapId);
    return !scene || scene->canCallZhanshen;
}

/// The war god keeps a place of its own at the hero's side, far enough for their names to stand apart.
constexpr Point atTheSide{120, 0};

/// It fights with the life, attack and defence that its window shows, not with those of its monster's row.
void bringBeside(WarGodSummons& gods, Player& hero) {
    Zone& zone = hero.zone();
    const auto row = excel::Zhanshen.at(gods.summoned);
    const Point spot = zone.placeBeside(hero.position(), atTheSide);
    gods.fighter = zone.add<Monster>(
        row->monsterId, spot, &hero,
        Monster::Strength{.maxHp = row->life, .attack = row->attack, .defence = row->defense});
    gods.fighter->beside = spot - hero.position();
}

/// The hero is told at once that the war god has fallen, and so is the window, which offers it again.
void fall(const FollowerFell& fell) {
    WarGodSummons& gods = fell.role.state<WarGodSummons>();
    if (gods.fighter.get() != &fell.monster) return;
    gods.fighter = {};
    gods.summoned = 0;
    gods.isKeptOut = false;
    fell.role.send(server::pfErr{.err = fmt::format("{}已阵亡", fell.monster.row->name)});
    sendInfo(fell.role);
}

/// The one summoned comes along to the new map, or waits while the map forbids it. One that has fallen
/// stays fallen.
void follow(const EnteredMap& entry) {
    WarGodSummons& gods = entry.role.state<WarGodSummons>();
    if (gods.summoned == 0 || (!gods.fighter && !gods.isKeptOut)) return;
    remove(gods);
    gods.isKeptOut = !allowsWarGods(entry.mapId);
    if (!gods.isKeptOut) bringBeside(gods, World::playerOf(entry.role));
    sendInfo(entry.role);
}

void call(Role& role, const request::zhanshenCall& request) {
    WarGodSummons& gods = role.state<WarGodSummons>();
    const int number = static_cast<int>(request.id);
    require(number >= 1 && number <= warGods, "没有这个战神");
    if (number == bought && !gods.isBought) {
        Wallet::pay(role, Currency::Gold, excel::Zhanshen.at(bought)->gold);
        gods.isBought = true;
        return sendInfo(role);
    }
    require(isUnlocked(role, gods, number), "尚未解锁该战神");
    require(gods.summoned != number || !gods.fighter, "该战神已出战");
    require(gods.charges > 0, "召唤次数不足");
    Player& hero = World::livingPlayerOf(role);
    require(allowsWarGods(hero.zone().mapId), "本地图不能召唤战神");
    --gods.charges;
    putAway(gods);
    gods.summoned = number;
    bringBeside(gods, hero);
    sendInfo(role);
}

} // namespace

class WarGods : public Feature<WarGods> {
public:
    WarGods() {
        on<request::zhanshenQuery>(sendInfo);
        on<request::zhanshenCall>(call);
        listen<EnteredMap>(follow);
        listen<FollowerFell>(fall);
        listen<Tick>([](const Tick& tick) {
            if (tick.number % ticksPerSecond != 0) return;
            for (Role* role : Accounts::instance().all()) recharge(role->state<WarGodSummons>());
        });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all()) {
                WarGodSummons& gods = role->state<WarGodSummons>();
                gods.rechargedToday = 0;
                recharge(gods);
            }
        });
    }
};

PRACTICE_FEATURE(WarGods)

} // namespace jade::practice
