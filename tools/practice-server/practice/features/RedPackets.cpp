// The red-packet war: one pool of gold for every connected player. VIP players donate to it and snatch from
// it a few times a day, with a wait between snatches; everyone has one first snatch out of the pool, paid
// out from VIP 1. The biggest donors hold the glory titles of the ladder, and every donor its floor title.

#include "engine/core/Random.h"
#include "module/redEnvelope/RedEnvelopeTables.h"
#include "module/vip/VipTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/Titles.h"
#include "practice/features/Wallet.h"

#include <deque>
#include <map>

namespace jade::practice {
namespace {

constexpr std::size_t keptRecords = 7, shownDonors = 15;
constexpr std::int64_t waitBetweenSnatches = 30, firstSnatchGold = 88, smallestSnatch = 1;
/// The ladder's key of the title that every donor of its least amount holds.
constexpr int floorRank = 0;

struct Snatcher {
    std::int64_t donated = 0;
    int snatchTimes = 0;
    int day = -1;                 ///< The server day that `snatchTimes` counts.
    std::int64_t nextSnatch = 0;  ///< When the wait ends, in the calendar's seconds.
    std::int64_t firstSnatch = 0; ///< 0 not made, above 0 won and waiting for VIP 1, -1 received.
};

Snatcher& today(Role& role) {
    Snatcher& snatcher = role.state<Snatcher>();
    if (snatcher.day != Calendar::serverDay()) {
        snatcher.day = Calendar::serverDay();
        snatcher.snatchTimes = 0;
    }
    return snatcher;
}

/// What the regulars have given before anyone came: one reaches each rank of the ladder down to the ninth, so
/// that a new donor measures himself against others on a ladder without gaps and finds the last rank open.
/// Each may donate, and has topped up more than he gave.
constexpr std::pair<std::string_view, std::int64_t> standingGifts[] = {
    {"大漠飞鹰", 52000}, {"杨柳依依", 43000}, {"一剑霜寒", 36000}, {"青衫磊落", 24000}, {"楼兰小妖", 12000},
    {"飞天舞袖", 9500},  {"醉卧沙场", 8800},  {"落日熔金", 7400},  {"冰河入梦", 6400}};

/// The pool before the last records, and those records, oldest first: the last of the gifts above, and the
/// snatches that each took at most a third of the pool, as the snatches do.
constexpr std::int64_t poolBeforeRecords = 2260;
constexpr std::pair<std::string_view, std::int64_t> lastRecords[] = {
    {"杨柳依依", 3000},  {"一剑霜寒", -1150}, {"冰河入梦", -760}, {"大漠飞鹰", 2000},
    {"飞天舞袖", -1380}, {"青衫磊落", -920},  {"醉卧沙场", -650}};

} // namespace

class RedPackets : public Feature<RedPackets> {
public:
    RedPackets() {
        on<request::redpacketReqInfo>(&RedPackets::sendState);
        on<request::redpacketDonate>(&RedPackets::donate);
        on<request::redpacketSnatch>(&RedPackets::snatch);
        listen<CountingTitles>(&RedPackets::countTitles);
        for (const auto& [name, gift] : standingGifts) People::named(name).state<Snatcher>().donated = gift;
        pool_ = poolBeforeRecords;
        for (const auto& [name, num] : lastRecords) {
            pool_ += num;
            remember(std::string(name), num);
        }
    }

private:
    /// The present donors in the order of their gifts, as many as the window lists.
    static std::vector<Role*> donors() {
        std::vector<Role*> donors;
        for (Role* each : People::all())
            if (People::isPresent(*each) && each->state<Snatcher>().donated > 0) donors.push_back(each);
        std::ranges::stable_sort(donors, std::greater{},
                                 [](Role* each) { return each->state<Snatcher>().donated; });
        if (donors.size() > shownDonors) donors.resize(shownDonors);
        return donors;
    }

    /// The holder of each rank of the ladder, by the window's own rule: each donor in turn takes the first
    /// rank left whose least amount he reaches, and a rank that nobody reaches stays empty.
    static std::map<int, Role*> ladder() {
        std::map<int, Role*> holders;
        const std::vector<Role*> ranked = donors();
        auto next = ranked.begin();
        for (const auto& [rank, row] : excel::TitleRedpacket) {
            if (rank == floorRank || next == ranked.end()) continue;
            if ((*next)->state<Snatcher>().donated >= row->minDonate) holders[rank] = *next++;
        }
        return holders;
    }

    void countTitles(const CountingTitles& counting) {
        if (const auto floor = excel::TitleRedpacket.find(floorRank);
            floor && counting.role.state<Snatcher>().donated >= floor->minDonate)
            counting.held.insert(floor->title_id);
        for (const auto& [rank, holder] : ladder())
            if (holder == &counting.role) counting.held.insert(excel::TitleRedpacket.at(rank)->title_id);
    }

    void sendState(Role& role) {
        Snatcher& snatcher = today(role);
        server::redpacketReqInfo state{.totalGold = pool_,
                                       .donateNum = snatcher.donated,
                                       .snatchTimes = snatcher.snatchTimes,
                                       .cntDown =
                                           std::max<std::int64_t>(0, snatcher.nextSnatch - Calendar::now()),
                                       .firstSnatch = snatcher.firstSnatch};
        for (const auto& [name, num] : records_) state.snatchList.push_back({name, num});
        for (Role* donor : donors())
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
        // A gift may pass another donor on the ladder, who then gives up his title.
        Titles::settle();
        // The state reply opens the windows, so only the donor hears it; the others see the pool when they
        // ask.
        sendState(role);
    }

    void snatch(Role& role) {
        Snatcher& snatcher = today(role);
        if (snatcher.firstSnatch == 0) {
            // The first snatch is won from the pool at once, and is one of the day's snatches; below VIP 1
            // it waits to be paid.
            require(pool_ > 0, "没得抢了，发个红包吧！");
            snatcher.firstSnatch = std::min(firstSnatchGold, pool_);
            takeFromPool(role, snatcher, snatcher.firstSnatch);
            if (role.vipLv < 1) {
                role.send(server::redpacketFirstSnatch{.firstSnatch = snatcher.firstSnatch});
                return sendState(role);
            }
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
        takeFromPool(role, snatcher, amount);
        snatcher.nextSnatch = Calendar::now() + waitBetweenSnatches;
        Wallet::earn(role, Currency::Gold, amount);
        sendState(role);
    }

    void takeFromPool(Role& role, Snatcher& snatcher, std::int64_t amount) {
        pool_ -= amount;
        ++snatcher.snatchTimes;
        remember(role.name, -amount);
    }

    /// The window plays the amount of the first message and then draws the pool and the count of the second.
    void payFirst(Role& role, Snatcher& snatcher) {
        const std::int64_t amount = snatcher.firstSnatch;
        snatcher.firstSnatch = -1;
        Wallet::earn(role, Currency::Gold, amount);
        role.send(server::redpacketFirstSnatch{.firstSnatch = -1, .giveNum = amount});
        sendState(role);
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
