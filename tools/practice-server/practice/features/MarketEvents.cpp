/*
 * Serves the pages of the market events and hands out their rewards. The `events` command chooses
 * which are open and notes the day, from which the countdown and the event day are worked out.
 * Listeners add up what a role tops up, digs, earns and gains, whether or not an event is open.
 * Most pages come in pairs: a query that shows progress against the table's tiers, and a claim
 * that checks the same progress again, marks the tier, gives the reward and sends the page once
 * more. Shared templates build the plain tier pages; rebates, daily gifts and the investment plan
 * have their own rules.
 */
#include "practice/features/MarketEvents.h"

#include "practice/events/EventDeeds.h"
#include "practice/features/Calendar.h"
#include "practice/features/OnlineTime.h"
#include "practice/features/TopUp.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

using namespace events;

/// The investment plan of a role: the day that it was bought on, and the days claimed.
struct Investment {
    int boughtOn = 0; ///< 0 until bought.
    // How many daily gifts are claimed, which is also the index of the next one in `giftList`.
    std::int64_t taken = 0;
};

/// Rebates that a role may take in a day.
constexpr std::int64_t rebatesPerDay = 3;

// Compared for exact equality with the price of a top-up, which works because 30 has an exact
// value as a double.
double investPrice() {
    return 30;
}

// The tiers claimed of one event, in ascending order as the set keeps them. An event not seen
// before gets an empty set.
std::vector<int> takenOf(Role& role, std::string_view event) {
    const auto& taken = deedsOf(role).taken[std::string(event)];
    return {taken.begin(), taken.end()};
}

} // namespace

MarketEvents::MarketEvents() {
    command("events all|KEY...", [this](Role&, Arguments& line) {
        std::vector<std::string> keys;
        while (!line.isEmpty()) keys.push_back(line.word());
        if (keys.size() == 1 && keys.front() == "all") {
            keys.clear();
            for (const auto& [key, row] : excel::marketAct::Mgr) keys.push_back(key);
        }
        // All keys are checked before `open_` changes, so one unknown key leaves the present
        // events as they are.
        for (const std::string& key : keys) require(bool(excel::marketAct::Mgr.find(key)), "没有这个活动");
        // Replaces the whole set: events that are not named close, and a bare `events` closes all
        // of them. The day is reset for every open event at once.
        open_ = {keys.begin(), keys.end()};
        openedOn_ = Calendar::serverDay();
    });
    on<request::marketActMgrOpenList>([this](Role& role) {
        server::marketActMgrOpenList list;
        for (const std::string& key : open_)
            list.list.push_back({.actId = key, .isNew = Calendar::serverDay() == openedOn_});
        role.send(list);
    });
    // A new day of the wheels starts before the gold counts, so that it counts for that day.
    listen<ToppedUp>([](const ToppedUp& topUp) { drawsOf(topUp.role); });
    listen<GoldSpent>([](const GoldSpent& spend) { drawsOf(spend.role); });
    listen<ToppedUp>([this](const ToppedUp& topUp) {
        // Each top-up is kept separately, as the rebates and daily gifts ask how many single
        // payments reached a threshold; a sum could not tell.
        dayOf(topUp.role).topUps.push_back(topUp.gold);
        Investment& plan = topUp.role.state<Investment>();
        // The plan is bought by a top-up of exactly its price while `invest` is open. A second
        // such top-up leaves the first day of purchase in place.
        if (topUp.price == investPrice() && open_.contains("invest") && plan.boughtOn == 0) {
            plan.boughtOn = Calendar::serverDay();
            investInfo(topUp.role);
        }
    });
    listen<Dug>([](const Dug& dug) { deedsOf(dug.role).digs += dug.count; });
    listen<ActivityPointsEarned>(
        [](const ActivityPointsEarned& earned) { deedsOf(earned.role).activePoints += earned.points; });
    listen<ItemGained>([](const ItemGained& gain) { deedsOf(gain.role).gained[gain.itemId] += gain.count; });
    tiers();
    pointPages();
    dailyPages();
    overrides();
}

// Ends the request unless the event is in the open set; the countdown plays no part.
void MarketEvents::requireOpen(std::string_view event) {
    require(instance().open_.contains(event), "活动未开启");
}

// Whole days after today, plus the rest of today. If events last 7 days and opened on day 10, day
// 12 has 10 + 7 - 1 - 12 = 4 whole days left; from day 17 on the result is 0.
std::int64_t MarketEvents::secondsLeft() {
    const std::int64_t daysLeft = instance().openedOn_ + eventDays - 1 - Calendar::serverDay();
    if (daysLeft < 0) return 0;
    return daysLeft * daySeconds + Calendar::secondsLeftToday();
}

// The opening day is day 1: opened on day 10, day 12 is the third. It never falls below 1, so it
// can serve as a key into the daily reward bags.
int MarketEvents::eventDay() {
    return static_cast<int>(std::max<std::int64_t>(1, Calendar::serverDay() - instance().openedOn_ + 1));
}

// Counts from the server's first day, not from the opening of the events. With 7-day events,
// server days 1 to 7 give set 1 and day 8 gives set 2.
std::int64_t MarketEvents::rewardSet() {
    return 1 + (Calendar::serverDay() - 1) / eventDays;
}

void MarketEvents::tiers() {
    totalPage<request::totalChargeActInfo, request::totalChargeTakeReward>(
        "totalCharge", excel::marketAct::TotalCharge, &TopUp::total, &server::totalChargeActInfo::charge_num);
    totalPage<request::totalConsumeActInfo, request::totalConsumeTakeReward>(
        "totalConsume", excel::marketAct::TotalConsume, &Wallet::goldSpent,
        &server::totalConsumeActInfo::consume_num);
}

// Builds the query and the claim for a page that measures a running total. `count` points to the
// reply's own progress field, as its name differs from page to page. The handlers keep `event` as
// a view and `table` by reference, so both must outlive them: pass a literal and a global table.
template <class Query, class Take, class Reply, class Row>
void MarketEvents::totalPage(std::string_view event, const Table<int, Row>& table, std::int64_t (*own)(Role&),
                             std::int64_t Reply::*count) {
    const auto info = [event, own, count](Role& role) {
        Reply reply{.remainSec = secondsLeft(), .calculated = 1, .actIdx = rewardSet()};
        reply.*count = own(role);
        for (const int tier : deedsOf(role).taken[std::string(event)]) reply.list.push_back(tier);
        role.send(reply);
    };
    on<Query>(info);
    on<Take>([this, event, &table, own, info](Role& role, const Take& get) {
        // The total is read again at the moment of the claim, so nothing that the client sends can
        // stand in for progress.
        take(role, event, table, static_cast<int>(get.index), own(role));
        info(role);
    });
}

// The common claim of the tier pages. The event must be open, the tier must exist and be reached,
// and it must not have been claimed before; only then is it marked and its bag given.
template <class Row>
void MarketEvents::take(Role& role, std::string_view event, const Table<int, Row>& table, int tier,
                        std::int64_t progress) const {
    requireOpen(event);
    const auto row = table.find(tier);
    // The row is tested first, so an index outside the table gets the same refusal as a tier not
    // yet reached.
    require(row && progress >= row->base_num, "未达成条件");
    std::set<int>& taken = deedsOf(role).taken[std::string(event)];
    require(!taken.contains(tier), "已领取");
    taken.insert(tier);
    // Rows of this type hold a bag for each reward set, so the current set picks one; other rows
    // hold a single bag. The choice is made at compile time because `gift_bag` differs in type.
    if constexpr (std::is_same_v<Row, PointTierSetRow>)
        give(role, keyAt(row->gift_bag, rewardSet()));
    else
        give(role, row->gift_bag);
}

// Like `totalPage`, for tables of `PointTierRow`. Here `info` returns the reply and leaves the
// sending to the handlers.
template <class Query, class Take, class Reply>
void MarketEvents::tierPage(std::string_view event, const Table<int, PointTierRow>& table,
                            std::int64_t (*progress)(Role&), std::int64_t Reply::*count) {
    const auto info = [event, progress, count](Role& role) {
        Reply reply{.remainSec = secondsLeft(), .list = takenOf(role, event)};
        reply.*count = progress(role);
        // Not every reply type has this field; the test lets one template serve both kinds.
        if constexpr (requires { reply.calculated; }) reply.calculated = 1;
        return reply;
    };
    on<Query>([info](Role& role) { role.send(info(role)); });
    on<Take>([this, event, &table, progress, info](Role& role, const Take& get) {
        take(role, event, table, static_cast<int>(get.index), progress(role));
        role.send(info(role));
    });
}

void MarketEvents::pointPages() {
    namespace tables = excel::marketAct;
    // Both digging events read the same count, but claims are kept under each event's own key, so
    // one dig helps towards both.
    const auto digs = [](Role& role) { return deedsOf(role).digs; };
    tierPage<request::digsTotalActInfo, request::digsTotalTakeReward>("totalDigs", tables::TotalDigs, digs,
                                                                      &server::digsTotalActInfo::digsNum);
    tierPage<request::digsTotalTwoActInfo, request::digsTotalTwoTakeReward>(
        "totalDigsTwo", tables::TotalDigsTwo, digs, &server::digsTotalTwoActInfo::digsNum);
    tierPage<request::totalActiveActInfo, request::totalActiveTakeReward>(
        "totalActive", tables::TotalActive, [](Role& role) { return deedsOf(role).activePoints; },
        &server::totalActiveActInfo::active_num);
    // The online tiers count the time online today.
    tierPage<request::onlinegiftActInfo, request::onlinegiftTakeReward>(
        "onlineGift", tables::OnlineGift, &OnlineTime::today, &server::onlinegiftActInfo::onlineSec);
    tierPage<request::resHunZhuActInfo, request::resHunZhuTakeReward>(
        "resHZ", tables::ResHunZhu, [](Role& role) { return gainedOf(role, "resHZ"); },
        &server::resHunZhuActInfo::hunZhuNum);
    tierPage<request::resYuMaoActInfo, request::resYuMaoTakeReward>(
        "resYm", tables::ResYumao, [](Role& role) { return gainedOf(role, "resYm"); },
        &server::resYuMaoActInfo::yumaoNum);
    tierPage<request::resBaoShiActInfo, request::resBaoShiTakeReward>(
        "resBs", tables::ResBaoShi, [](Role& role) { return gainedOf(role, "resBs"); },
        &server::resBaoShiActInfo::baoshiNum);
    tierPage<request::resTeJieActInfo, request::resTeJieTakeReward>(
        "resTJ", tables::ResTeJie, [](Role& role) { return gainedOf(role, "resTJ"); },
        &server::resTeJieActInfo::teJieNum);
    rebates();
}

/// A single top-up of a tier's gold earns one rebate of the day's reward, up to a few a day.
void MarketEvents::rebates() {
    const auto table = [] { return &excel::marketAct::ChargeRebateAndroid; };
    const auto info = [table](Role& role) {
        EventDay& day = dayOf(role);
        server::chargeRebateActInfo reply{.remainSec = secondsLeft(), .dayIdx = eventDay()};
        std::int64_t takenToday = 0;
        // A payment counts for every tier that it reaches. With tiers at 100 and 300, top-ups of
        // 100 and 500 give the first tier two rebates to claim and the second one.
        for (const auto& [tier, row] : *table()) {
            const auto reached = static_cast<int>(
                std::ranges::count_if(day.topUps, [&](std::int64_t gold) { return gold >= row->base_num; }));
            reply.list.push_back({.index = static_cast<int>(tier),
                                  .charge_num = reached,
                                  .taken_num = day.rebatesTaken[static_cast<int>(tier)]});
            takenToday += day.rebatesTaken[static_cast<int>(tier)];
        }
        // What is left of the daily allowance over all tiers: after two rebates on one tier and
        // none elsewhere, 1 remains.
        reply.num = std::max<std::int64_t>(0, rebatesPerDay - takenToday);
        return reply;
    };
    on<request::chargeRebateActInfo>([info](Role& role) { role.send(info(role)); });
    on<request::chargeRebateTakeReward>(
        [info, table](Role& role, const request::chargeRebateTakeReward& get) {
            requireOpen("chargeRebate");
            // The claim is judged by the same figures that the page shows. `tier` points into
            // `now.list`, so `now` has to stay alive until the end of the handler.
            const server::chargeRebateActInfo now = info(role);
            const auto tier =
                std::ranges::find(now.list, static_cast<int>(get.index), &server::ChargeTier::index);
            // The end test comes first, as an unknown index leaves nothing to read. Each
            // qualifying payment allows one claim of the tier.
            require(tier != now.list.end() && tier->charge_num > tier->taken_num, "未达成条件");
            require(now.num > 0, "今日领取次数已用完");
            ++dayOf(role).rebatesTaken[tier->index];
            // The row is chosen by tier, and the bag within it by the day of the event.
            give(role, keyAt(table()->at(tier->index)->gift_bag, eventDay()));
            role.send(info(role));
        });
}

// Before purchase the page shows the plan's full length and the countdown of the events;
// afterwards both figures follow the plan itself.
void MarketEvents::investInfo(Role& role) const {
    const auto plan = excel::marketAct::Invest.at("Android");
    const Investment& bought = role.state<Investment>();
    server::investInfo info{.remainDay = static_cast<std::int64_t>(plan->day), .remainSec = secondsLeft()};
    // The day of purchase counts as day 1. A 7-day plan bought on day 10 has 3 days elapsed on day
    // 12, so 4 remain, and the seconds add the rest of today. Past its end the plan stays at 0
    // days.
    if (bought.boughtOn != 0) {
        const std::int64_t elapsed =
            std::min<std::int64_t>(plan->day, Calendar::serverDay() - bought.boughtOn + 1);
        info.remainDay = plan->day - elapsed;
        info.remainSec = info.remainDay * daySeconds + Calendar::secondsLeftToday();
        info.hasTake = bought.taken;
        info.canTake = 1;
    }
    role.send(info);
}

void MarketEvents::dailyPages() {
    const auto giftInfo = [](Role& role) {
        EventDay& day = dayOf(role);
        const auto row = excel::marketAct::ChargeGift.at(1);
        const auto reached = static_cast<int>(
            std::ranges::count_if(day.topUps, [&](std::int64_t gold) { return gold >= row->base_num; }));
        server::chargeGiftActInfo info{.remainSec = secondsLeft(), .calculated = 1, .dayIdx = eventDay()};
        // Row 1 is the only one used. The number of qualifying payments is capped by the row: with
        // a maximum of 3, a fourth large top-up adds nothing.
        info.list.push_back(
            {.index = 1, .charge_num = std::min(reached, row->max_num), .taken_num = day.giftsTaken});
        return info;
    };
    on<request::chargeGiftActInfo>([giftInfo](Role& role) { role.send(giftInfo(role)); });
    on<request::chargeGiftTakeReward>([giftInfo](Role& role, const request::chargeGiftTakeReward& get) {
        requireOpen("chargeGift");
        const server::chargeGiftActInfo now = giftInfo(role);
        const auto& record = now.list.front();
        // Gifts are claimed strictly in order: with one taken, only index 2 is accepted, and only
        // if a second payment has qualified. A repeated request for index 1 is refused.
        require(record.charge_num > record.taken_num && get.index == record.taken_num + 1, "未达成条件");
        ++dayOf(role).giftsTaken;
        give(role, keyAt(excel::marketAct::ChargeGift.at(1)->gift_bag, eventDay()));
        role.send(giftInfo(role));
    });

    on<request::investInfo>([this](Role& role) { investInfo(role); });
    // Does not ask whether the event is open, so a plan bought earlier can be claimed after
    // `events` has closed it.
    on<request::investTake>([this](Role& role) {
        Investment& plan = role.state<Investment>();
        require(plan.boughtOn != 0, "尚未购买投资计划");
        const auto row = excel::marketAct::Invest.at("Android");
        const std::int64_t elapsed =
            std::min<std::int64_t>(row->day, Calendar::serverDay() - plan.boughtOn + 1);
        // One gift for each day elapsed, and missed days are not lost: on day 3 with none taken,
        // three requests in turn succeed. The second test keeps the index inside a list shorter
        // than the plan.
        require(plan.taken < elapsed && plan.taken < std::ssize(row->giftList), "今日已领取");
        // The index is the count before the increment, so the first claim gives element 0.
        give(role, row->giftList[static_cast<std::size_t>(plan.taken++)]);
        investInfo(role);
    });

    // The boss's prizes come round every three days.
    on<request::superBossQuery>([](Role& role) {
        // At least 1, so that an empty table does not lead to a division by zero below. With three
        // rows, event day 4 wraps round to day 1.
        const auto days = std::max(1, static_cast<int>(excel::marketAct::superBoss.size()));
        role.send(server::superBossQuery{.day = (eventDay() - 1) % days + 1});
    });
    on<request::superBossGo>([](Role&) {
        const auto flush = excel::marketAct::superBossFlush.at(1);
        // Always refuses; the refusal's text is the answer, giving the hour and the minute padded
        // to two digits.
        require(false, fmt::format("超级BOSS将于{}:{:02}降临", flush->hour, flush->min));
    });
}

/// Each `override` changes the top-up event's name and puts it first in the menu, under a new stamp.
void MarketEvents::overrides() {
    command("override", [this](Role& role, Arguments&) {
        ++stamp_;
        // Sends only the name and the stamp, and only to the role that gave the command. The text
        // itself goes out when the client asks for it by name through the handler below.
        role.send(server::marketActMgrCnfList{.list = {{.name = std::string(catalogue), .stamp = stamp_}}});
    });
    on<request::marketActMgrCnfRecord>([this](Role& role, const request::marketActMgrCnfRecord& asked) {
        // A stamp of 0 means that no override has been made yet, so there is no text to send.
        require(asked.name == catalogue && stamp_ > 0, "没有这个配置");
        // Built from the current stamp on request: after two overrides it carries stamp 2 and the
        // name says version 2. The doubled braces come out as single ones.
        role.send(server::marketActMgrCnfRecord{
            .name = std::string(catalogue),
            .stamp = stamp_,
            .cnf = fmt::format("totalCharge = {{ name = \"累计充值·第{}版\", order = 0 }}", stamp_)});
    });
}

PRACTICE_FEATURE(MarketEvents)

} // namespace jade::practice
