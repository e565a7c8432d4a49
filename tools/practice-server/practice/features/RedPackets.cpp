// The red-packet war: one pool of gold for every connected player. VIP players donate to it and snatch from
// it a few times a day, with a wait between snatches; everyone has one first snatch, paid out from VIP 1.

#include "engine/core/Random.h"
#include "module/vip/VipTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/Wallet.h"

#include <deque>

namespace jade::practice {
namespace {

constexpr std::size_t keptRecords = 7, shownDonors = 15;
constexpr std::int64_t waitBetweenSnatches = 30, firstSnatchGold = 88, smallestSnatch = 1;

struct Snatcher {
    std::int64_t donated = 0;
    int snatchTimes = 0;
    int day = -1;                 ///< The server day that `snatchTimes` counts.
    std::int64_t nextSnatch = 0;  ///< When the wait ends, in the calendar's seconds.
    std::int64_t firstSnatch = 0; ///< 0 not made, above 0 waiting for VIP 1, -1 received.
};

Snatcher& today(Role& role) {
    Snatcher& snatcher = role.state<Snatcher>();
    if (snatcher.day != Calendar::serverDay()) {
        snatcher.day = Calendar::serverDay();
        snatcher.snatchTimes = 0;
    }
    return snatcher;
}

/// What the regulars have given before anyone came: one reaches each rank but the fourth, which a donor of
/// 20000 takes, so that he measures himself against others on a ladder without gaps. Each may donate, and
/// has topped up more than he gave.
constexpr std::pair<std::string_view, std::int64_t> standingGifts[] = {
    {"大漠孤烟", 52000}, {"羌笛杨柳", 43000}, {"一剑霜寒", 36000}, {"楼兰小妖", 12000}, {"飞天舞袖", 9500},
    {"醉卧沙场", 8800},  {"青衫磊落", 7200},  {"长河落日", 6400},  {"铁马冰河", 5200}};

} // namespace

class RedPackets : public Feature<RedPackets> {
public:
    RedPackets() {
        on<request::redpacketReqInfo>(&RedPackets::sendState);
        on<request::redpacketDonate>(&RedPackets::donate);
        on<request::redpacketSnatch>(&RedPackets::snatch);
        for (const auto& [name, gift] : standingGifts) {
            People::named(name).state<Snatcher>().donated = gift;
            remember(std::string(name), gift);
        }
        // What is left of their gifts after the snatches of the days before.
        pool_ = 2400;
    }

private:
    void sendState(Role& role) {
        Snatcher& snatcher = today(role);
        server::redpacketReqInfo state{.totalGold = pool_,
                                       .donateNum = snatcher.donated,
                                       .snatchTimes = snatcher.snatchTimes,
                                       .cntDown =
                                           std::max<std::int64_t>(0, snatcher.nextSnatch - Calendar::now()),
                                       .firstSnatch = snatcher.firstSnatch};
        for (const auto& [name, num] : records_) state.snatchList.push_back({name, num});
        std::vector<Role*> donors;
        for (Role* each : People::all())
            if (People::isPresent(*each) && each->state<Snatcher>().donated > 0) donors.push_back(each);
        std::ranges::stable_sort(donors, std::greater{},
                                 [](Role* each) { return each->state<Snatcher>().donated; });
        for (Role* donor : donors)
            if (state.donateRank.size() < shownDonors)
                state.donateRank.push_back({donor->id, donor->name, donor->state<Snatcher>().donated});
        role.send(state);
    }

    void donate(Role& role, const request::redpacketDonate& request) {
        require(role.vipLv >= 1, "vip1及以上才能发红包！");
        require(request.num >= 1, "每次最低发必须发送一元宝！");
        Wallet::pay(role, Currency::Gold, request.num);
        pool_ += request.num;
        role.state<Snatcher>().donated += request.num;
        remember(role.name, request.num);
        // The state reply opens the windows, so only the donor hears it; the others see the pool when they
        // ask.
        sendState(role);
    }

    void snatch(Role& role) {
        Snatcher& snatcher = today(role);
        if (snatcher.firstSnatch == 0) {
            snatcher.firstSnatch = firstSnatchGold;
            if (role.vipLv < 1)
                return role.send(server::redpacketFirstSnatch{.firstSnatch = firstSnatchGold});
            return payFirst(role, snatcher);
        }
        if (snatcher.firstSnatch > 0) {
            require(role.vipLv >= 1, "VIP1才能领取首抢元宝");
            return payFirst(role, snatcher);
        }
        const auto row = excel::Vip.find(role.vipLv);
        require(row && snatcher.snatchTimes < row->redpacket, "今日抢红包次数已用完");
        require(Calendar::now() >= snatcher.nextSnatch, "倒计时中，请稍后再抢！");
        require(pool_ > 0, "没得抢了，发个红包吧！");
        const std::int64_t amount =
            Random::instance().between(smallestSnatch, std::max(smallestSnatch, pool_ / 3));
        pool_ -= amount;
        ++snatcher.snatchTimes;
        snatcher.nextSnatch = Calendar::now() + waitBetweenSnatches;
        Wallet::earn(role, Currency::Gold, amount);
        remember(role.name, -amount);
        sendState(role);
    }

    void payFirst(Role& role, Snatcher& snatcher) {
        const std::int64_t amount = snatcher.firstSnatch;
        snatcher.firstSnatch = -1;
        Wallet::earn(role, Currency::Gold, amount);
        role.send(server::redpacketFirstSnatch{.firstSnatch = -1, .giveNum = amount});
    }

    void remember(const std::string& name, std::int64_t num) {
        records_.emplace_back(name, num);
        if (records_.size() > keptRecords) records_.pop_front();
    }

    std::int64_t pool_ = 0;
    std::deque<std::pair<std::string, std::int64_t>> records_; ///< Oldest first.
};

PRACTICE_FEATURE(RedPackets)

} // namespace jade::practice
