#include "module/offline/OfflineTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Levels.h"
#include "practice/features/World.h"

namespace jade::practice {
namespace {

using Condition = OfflineHandUpRow::Condition::Type;

constexpr std::int64_t ticksPerSecond = 20;
constexpr std::int64_t huntingGains = 5; ///< Seconds between the gains of the online hunting maps.
constexpr int firstHuntingMap = 360, lastHuntingMap = 362;

/// A hunting that was started, and what it has earned so far.
struct OfflineHunt {
    int spot = 0; ///< 0 while none runs.
    std::int64_t since = 0;
    std::vector<server::WonItem> waiting;
};

bool opensFor(const OfflineHandUpRow& spot, const Role& role) {
    const int vip = spot.needs(Condition::Vip);
    return role.level >= spot.needs(Condition::Level) || (vip > 0 && role.vipLv >= vip);
}

/// A spot pays once for each of its rounds, and at least once.
void settle(Role& role) {
    OfflineHunt& hunt = role.state<OfflineHunt>();
    if (hunt.spot == 0) return;
    const auto spot = excel::offlineHandUp.at(hunt.spot);
    const std::int64_t seconds = std::min(Calendar::now() - hunt.since, spot->maxTime);
    const std::int64_t rounds = std::max<std::int64_t>(1, seconds / (spot->refreshTime * 60));
    for (const OfflineHandUpRow::Reward& reward : spot->rewards) {
        const auto held = std::ranges::find(hunt.waiting, reward.itemId, &server::WonItem::id);
        if (held != hunt.waiting.end())
            held->cnt += reward.cnt * rounds;
        else
            hunt.waiting.push_back({.id = reward.itemId, .bind = 1, .cnt = reward.cnt * rounds});
    }
    hunt.spot = 0;
}

void start(Role& role, const request::offlineOfflineUp& request) {
    const auto spot = excel::offlineHandUp.find(static_cast<int>(request.id));
    require(spot, "没有这个挂机点");
    require(opensFor(*spot, role), "角色等级不够");
    OfflineHunt& hunt = role.state<OfflineHunt>();
    hunt.spot = static_cast<int>(request.id);
    hunt.since = Calendar::now();
}

void claim(Role& role) {
    OfflineHunt& hunt = role.state<OfflineHunt>();
    require(!hunt.waiting.empty(), "没有可以领取的收益");
    for (const server::WonItem& item : std::exchange(hunt.waiting, {}))
        Bag::give(role, item.id, item.cnt, item.bind == 1);
}

/// The online hunting maps pay experience by the second to whoever stands on them.
void payHunters() {
    for (Role* role : Accounts::instance().online()) {
        const int mapId = World::placeOf(*role).mapId;
        if (mapId >= firstHuntingMap && mapId <= lastHuntingMap)
            Levels::gainExp(*role, 2000 * (mapId - firstHuntingMap + 1) * role->level);
    }
}

} // namespace

/// Hunting while offline: a spot is chosen and the role leaves; what it earns waits for its next login.
class OfflineHunting : public Feature<OfflineHunting> {
public:
    OfflineHunting() {
        on<request::offlineOfflineUp>(start);
        on<request::offlineCancel>([](Role& role) { role.state<OfflineHunt>().spot = 0; });
        on<request::offlineQuery>(
            [](Role& role) { role.send(server::offlineQuery{.list = role.state<OfflineHunt>().waiting}); });
        on<request::offlineReward>(claim);
        listen<LoggingIn>([](const LoggingIn& login) { settle(login.role); });
        listen<LoggedOut>([](const LoggedOut& logout) {
            if (logout.role.state<OfflineHunt>().spot != 0)
                logout.role.state<OfflineHunt>().since = Calendar::now();
        });
        listen<Tick>([](const Tick& tick) {
            if (tick.number % (ticksPerSecond * huntingGains) == 0) payHunters();
        });
    }
};

PRACTICE_FEATURE(OfflineHunting)

} // namespace jade::practice
