/*
 * Brings dead players back, either without charge to town or on the spot for gold, and ignores
 * requests from the living. Both ways end in the same recovery and message. The free revivals on
 * the spot are counted in the role's state, reported at login and set back when a day begins.
 */
#include "module/vip/VipTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"

namespace jade::practice {
namespace {

/// The free revivals of its VIP level that a role has used today.
struct FreeRevivals {
    int used = 0;
};

void raise(Player& player) {
    player.recover();
    player.role().send(server::sceneHasRevive{});
}

void onReviveInTown(Role& role) {
    Player& player = World::playerOf(role);
    if (player.isAlive()) return;
    raise(player);
    // On a map with kill ranking the player stays in the same zone.
    if (player.zone().scene->revive.isKillRanking())
        World::teleport(role, player.zone());
    else
        Travel::flyToTown(role);
}

void onReviveHere(Role& role) {
    Player& player = World::playerOf(role);
    if (player.isAlive()) return;
    const std::int64_t price = player.zone().scene->revive.gold;
    // Checked first, so a map without a price refuses even a role with free revivals left.
    require(price > 0, "此地图不能原地复活");
    // With `reborn` at 2, the first two revivals are free and the third costs the price.
    if (int& used = role.state<FreeRevivals>().used;
        role.vipLv > 0 && used < excel::Vip.at(role.vipLv)->reborn)
        role.send(server::sceneReliveNum{.num = ++used});
    else
        Wallet::pay(role, Currency::Gold, price);
    raise(player);
}

} // namespace

class Revival : public Feature<Revival> {
public:
    Revival() {
        on<request::sceneReviveFree>(onReviveInTown);
        on<request::sceneReviveYuanbao>(onReviveHere);
        listen<LoggingIn>(
            [](const LoggingIn& login) { login.reply.relive = login.role.state<FreeRevivals>().used; });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all())
                if (std::exchange(role->state<FreeRevivals>().used, 0) > 0)
                    role->send(server::sceneReliveNum{});
        });
        command("hurt N", [](Role& role, Arguments& line) {
            Player& player = World::livingPlayerOf(role);
            player.suffer(player, {.hp = -line.number(1, std::numeric_limits<std::int32_t>::max())});
        });
    }
};

PRACTICE_FEATURE(Revival)

} // namespace jade::practice
