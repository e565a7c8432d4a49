/*
 * Trades ore for a reward item a limited number of times a day. The count left sits in each role's
 * own state: an exchange lowers it and a new day refills it. The client gets the count on request,
 * after an exchange, at the turn of the day and on reaching the mine's level.
 */
#include "module/dailyActivity/ActivityTables.h"
#include "module/huodong/MineTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

/// How often a day the mine's overseer takes ore for a reward.
constexpr int exchangesADay = 3;

struct Exchanges {
    int left = exchangesADay;
};

RowPtr<ActivityMgrRow> mine() {
    return excel::ActivityMgr.at("zskd");
}

// A role below the mine's level is told 0, while the count in its state stays as it is.
void sendCount(Role& role) {
    const int left = role.level >= mine()->level ? role.state<Exchanges>().left : 0;
    role.send(server::kuangdongNum{.num = left});
}

void exchange(Role& role) {
    const auto row = excel::huodong::kuangdong.at("kuangdong");
    require(role.state<Exchanges>().left > 0, "今日兑换次数已用完");
    Wallet::chargeFor(role, {{row->consume.itemId, row->consume.cnt, "矿石不足"}},
                      [&] { Bag::give(role, row->exItem); });
    --role.state<Exchanges>().left;
    sendCount(role);
    role.send(server::kuangdongExChange{.state = 1});
}

} // namespace

/// The mine's overseer: the exchanges of ore that are left today, the exchange itself, and the way to him.
class MineExchanges : public Feature<MineExchanges> {
public:
    MineExchanges() {
        on<request::kuangdongNum>(sendCount);
        on<request::kuangdongExChange>(exchange);
        on<request::kuangdongToNpc>(
            [](Role& role) { Travel::walkToNpc(role, mine()->npcId, mine()->npcMap); });
        listen<LevelChanged>([](const LevelChanged& change) {
            // Holds only for the change that crosses the mine's level, so a jump of several levels
            // past it counts, and later level-ups send nothing.
            if (change.oldLevel < mine()->level && change.role.level >= mine()->level) sendCount(change.role);
        });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all()) {
                role->state<Exchanges>().left = exchangesADay;
                sendCount(*role);
            }
        });
    }
};

PRACTICE_FEATURE(MineExchanges)

} // namespace jade::practice
