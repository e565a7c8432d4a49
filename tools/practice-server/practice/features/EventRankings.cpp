#include "practice/Boards.h"
#include "practice/events/EventDeeds.h"
#include "practice/features/MarketEvents.h"
#include "practice/features/People.h"
#include "practice/features/TopUp.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

using namespace events;

/// What the rankings count of a role; a regular's are made up.
std::int64_t toppedUp(Role& role) {
    return People::isRegular(role) ? Boards::madeUpAmount(role, 3) : TopUp::total(role);
}
std::int64_t spent(Role& role) {
    return People::isRegular(role) ? Boards::madeUpAmount(role, 4) : Wallet::goldSpent(role);
}
std::int64_t digs(Role& role) {
    constexpr std::int64_t goldADig = 200;
    return People::isRegular(role) ? Boards::madeUpAmount(role, 5) / goldADig : deedsOf(role).digs;
}

/// The regulars race too, each with made-up amounts, and a place goes only to who reaches what it asks.
std::vector<RankEntry> board(Role& role, const Table<int, TopRankRow>& places, std::int64_t (*amount)(Role&),
                             std::int64_t& selfRank) {
    const auto asked = [&places](int place) {
        const auto row = places.find(place);
        return row ? row->base_num : 0;
    };
    std::vector<std::pair<std::int64_t, Role*>> scored;
    for (Role* each : People::all()) scored.push_back({amount(*each), each});
    return Boards::place(std::move(scored), static_cast<int>(places.size()), asked, role, selfRank);
}

} // namespace

/// The events' rankings of top-up, spending and digs, and the rewards of their places.
class EventRankings : public Feature<EventRankings> {
public:
    EventRankings() {
        namespace tables = excel::marketAct;
        page<request::chargeRankActInfo, request::chargeRankTakeReward>(
            "chargeRank", tables::ChargeRank, toppedUp, &TopUp::total,
            &server::chargeRankActInfo::charge_num);
        page<request::consumeRankActInfo, request::consumeRankTakeReward>(
            "consumeRank", tables::ConsumeRank, spent, &Wallet::goldSpent,
            &server::consumeRankActInfo::consume_num);
        page<request::digsRankActInfo, request::digsRankTakeReward>(
            "digsRank", tables::DigsRank, digs, [](Role& role) { return deedsOf(role).digs; },
            &server::digsRankActInfo::digsNum);
    }

private:
    /// Answers a ranking's query with the board and the role's own `count`, and rewards a place once the
    /// results are settled, to whoever holds it.
    template <class Query, class Take, class Reply>
    void page(std::string_view event, const Table<int, TopRankRow>& places, std::int64_t (*amount)(Role&),
              std::int64_t (*own)(Role&), std::int64_t Reply::*count) {
        on<Query>([event, &places, amount, own, count](Role& role) {
            Reply info{.remainSec = MarketEvents::secondsLeft()};
            info.*count = own(role);
            info.list = board(role, places, amount, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains(event);
            info.calculated = MarketEvents::secondsLeft() < daySeconds;
            role.send(info);
        });
        on<Take>([event, &places, amount](Role& role, const Take& get) {
            MarketEvents::requireOpen(event);
            require(MarketEvents::secondsLeft() < daySeconds, "活动尚未结算");
            std::int64_t selfRank = 0;
            board(role, places, amount, selfRank);
            require(selfRank > 0 && selfRank == get.index, "未上榜");
            require(deedsOf(role).placesTaken.insert(std::string(event)).second, "已领取");
            give(role, places.at(static_cast<int>(get.index))->gift_bag);
        });
    }
};

PRACTICE_FEATURE(EventRankings)

} // namespace jade::practice
