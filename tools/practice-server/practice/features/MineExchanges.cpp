#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Travel.h"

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

void sendCount(Role& role) {
    const int left = role.level >= mine()->level ? role.state<Exchanges>().left : 0;
    role.send(server::kuangdongNum{.num = left});
}

} // namespace

/// The count of the mine's exchanges that are left today, and the way to its NPC. The exchange itself
/// belongs to the mine.
class MineExchanges : public Feature<MineExchanges> {
public:
    MineExchanges() {
        on<request::kuangdongNum>(sendCount);
        on<request::kuangdongToNpc>(
            [](Role& role) { Travel::walkToNpc(role, mine()->npcId, mine()->npcMap); });
        listen<LevelChanged>([](const LevelChanged& change) {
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
