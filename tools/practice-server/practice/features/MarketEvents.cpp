#include "common/Drop.h"
#include "engine/core/Random.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "practice/Boards.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t daySeconds = 24 * 3600;
/// Every event runs for a week from the day that it is opened on.
constexpr std::int64_t eventDays = 7;

/// What a role has done in the events.
struct EventDeeds {
    std::int64_t toppedUp = 0, spent = 0;
    std::int64_t digs = 0, activePoints = 0;
    std::map<std::string, std::int64_t, std::less<>> gained; ///< Items gained, by id.
    std::map<std::string, std::set<int>, std::less<>> taken; ///< The tiers taken, by event.
    std::set<std::string, std::less<>> placesTaken;
    std::vector<int> wealthDrawn; ///< The god of wealth's tiers drawn, in order.
};

/// What a role did today: its time online, its single top-ups, and what these earned it.
struct EventDay {
    int day = 0;
    std::int64_t onlineBefore = 0; ///< Seconds online today before this session.
    std::int64_t since = 0;        ///< When this session began; 0 offline.
    std::vector<std::int64_t> topUps;
    std::map<int, int> rebatesTaken; ///< By tier.
    int giftsTaken = 0;
};

/// The investment plan of a role: the day that it was bought on, and the days claimed.
struct Investment {
    int boughtOn = 0; ///< 0 until bought.
    std::int64_t taken = 0;
};

/// A role's offer of the mystery shop: six goods, and when they are renewed for free.
struct MysteryOffer {
    std::vector<server::mysteryShopInfo::ShopRecordEntry> goods;
    std::int64_t renewsAt = 0;
};

/// The wheels' day: the gold topped up and spent before it, which earns nothing more, and the tokens and
/// points that the day's draws used up.
struct WheelDraws {
    std::int64_t day = 0;
    std::int64_t toppedUpBefore = 0, spentBefore = 0;
    std::int64_t luckyX = 0, luckyY = 0, mysteryPoints = 0;
};

/// How the server earns the wheels' tokens and points from top-up and spending.
inline constexpr Constant<int> luckChargeRate{"luckChargeRate"};
inline constexpr Constant<int> luckConsumeRate{"luckConsumeRate"};
inline constexpr Constant<int> luckTurnXYMax{"luckTurnXYMax"};
inline constexpr Constant<int> mysteryChargeRate{"mysteryChargeRate"};
inline constexpr Constant<int> mysteryConsumeRate{"mysteryConsumeRate"};
inline constexpr Constant<int> mysteryShopUpdateHour{"mysteryShopUpdateHour"};

/// The claim states of a collection tier.
enum : int { NotReached = 0, Claimed = 1, Claimable = 2 };

/// The latest draws of every player, which both wheels show: as many as a reply can carry.
constexpr std::size_t recordsKept = 15;
/// Rebates that a role may take in a day.
constexpr std::int64_t rebatesPerDay = 3;
/// The goods of a mystery shop offer.
constexpr std::size_t shopGoods = 6;

/// What each resource page and each collection race counts.
constexpr std::pair<std::string_view, std::string_view> resourceItems[] = {
    {"resHZ", "item_debrisHunZhu"},     {"resYm", "item_ym"},          {"resBs", "item_debrisBaoShi"},
    {"resTJ", "item_tejiejh"},          {"collectYM", "item_ym"},      {"collectBS", "item_debrisBaoShi"},
    {"collectHZ", "item_debrisHunZhu"}, {"collectTJ", "item_tejiejh"}, {"collectLL", "item_ghost"}};

std::string_view resourceOf(std::string_view event) {
    for (const auto& [id, item] : resourceItems)
        if (id == event) return item;
    return "";
}

/// A row by its weight.
template <class Row>
const Row& drawFrom(const Table<int, Row>& table) {
    std::int64_t total = 0;
    for (const auto& [key, row] : table) total += row->weight;
    std::int64_t roll = Random::instance().between(std::int64_t{1}, total);
    const Row* drawn = nullptr;
    for (const auto& [key, row] : table) {
        drawn = &*row;
        roll -= row->weight;
        if (roll <= 0) break;
    }
    return *drawn;
}

EventDeeds& deedsOf(Role& role) {
    return role.state<EventDeeds>();
}

/// The role's day, begun afresh at its first look of a new day.
EventDay& dayOf(Role& role) {
    EventDay& day = role.state<EventDay>();
    if (day.day != Calendar::serverDay()) {
        const bool online = day.since != 0;
        day = {.day = Calendar::serverDay(), .since = online ? Calendar::now() : 0};
    }
    return day;
}

std::int64_t onlineToday(Role& role) {
    const EventDay& day = dayOf(role);
    return day.onlineBefore + (day.since != 0 ? Calendar::now() - day.since : 0);
}

void give(Role& role, std::string_view rewardKey) {
    Bag::give(role, drop::getCndRewardList(rewardKey, static_cast<Job>(role.job)).value_or(RewardList()));
}

std::string keyAt(const std::vector<std::string>& keys, std::int64_t position) {
    if (keys.empty()) return "";
    return keys[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 1, std::ssize(keys))) - 1];
}

} // namespace

/// The timed events of the events window: which are open, and the tier and ranking pages of top-up and
/// spending.
class MarketEvents : public Feature<MarketEvents> {
public:
    MarketEvents() {
        command("events all|KEY...", [this](Role&, Arguments& line) {
            std::vector<std::string> keys;
            while (!line.isEmpty()) keys.push_back(line.word());
            if (keys.size() == 1 && keys.front() == "all") {
                keys.clear();
                for (const auto& [key, row] : excel::marketAct::Mgr) keys.push_back(key);
            }
            for (const std::string& key : keys)
                require(bool(excel::marketAct::Mgr.find(key)), "没有这个活动");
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
        listen<ToppedUp>([](const ToppedUp& topUp) {
            drawsOf(topUp.role);
            deedsOf(topUp.role).toppedUp += topUp.gold;
        });
        listen<GoldSpent>([](const GoldSpent& spend) {
            drawsOf(spend.role);
            deedsOf(spend.role).spent += spend.amount;
        });
        listen<ToppedUp>([this](const ToppedUp& topUp) {
            dayOf(topUp.role).topUps.push_back(topUp.gold);
            Investment& plan = topUp.role.state<Investment>();
            if (topUp.price == investPrice() && open_.contains("invest") && plan.boughtOn == 0) {
                plan.boughtOn = Calendar::serverDay();
                investInfo(topUp.role);
            }
        });
        listen<Dug>([](const Dug& dug) { deedsOf(dug.role).digs += dug.count; });
        listen<ActivityPointsEarned>(
            [](const ActivityPointsEarned& earned) { deedsOf(earned.role).activePoints += earned.points; });
        listen<ItemGained>(
            [](const ItemGained& gain) { deedsOf(gain.role).gained[gain.itemId] += gain.count; });
        listen<LoggedIn>([](const LoggedIn& login) { dayOf(login.role).since = Calendar::now(); });
        listen<LoggedOut>([](const LoggedOut& logout) {
            EventDay& day = dayOf(logout.role);
            day.onlineBefore = onlineToday(logout.role);
            day.since = 0;
        });
        tiers();
        pointPages();
        dailyPages();
        wealth();
        collections();
        shop();
        rankings();
        wheels();
        overrides();
    }

private:
    std::int64_t secondsLeft() const {
        const std::int64_t daysLeft = openedOn_ + eventDays - 1 - Calendar::serverDay();
        if (daysLeft < 0) return 0;
        return daysLeft * daySeconds + Calendar::secondsLeftToday();
    }
    /// The reward set of the top-up and spending tiers changes with each week of the server.
    std::int64_t rewardSet() const { return 1 + (Calendar::serverDay() - 1) / eventDays; }

    void tiers() {
        const auto chargeInfo = [this](Role& role) {
            server::totalChargeActInfo info{.charge_num = deedsOf(role).toppedUp,
                                            .remainSec = secondsLeft(),
                                            .calculated = 1,
                                            .actIdx = rewardSet()};
            for (const int tier : deedsOf(role).taken["totalCharge"]) info.list.push_back(tier);
            role.send(info);
        };
        const auto consumeInfo = [this](Role& role) {
            server::totalConsumeActInfo info{.consume_num = deedsOf(role).spent,
                                             .remainSec = secondsLeft(),
                                             .calculated = 1,
                                             .actIdx = rewardSet()};
            for (const int tier : deedsOf(role).taken["totalConsume"]) info.list.push_back(tier);
            role.send(info);
        };
        on<request::totalChargeActInfo>(chargeInfo);
        on<request::totalConsumeActInfo>(consumeInfo);
        on<request::totalChargeTakeReward>(
            [this, chargeInfo](Role& role, const request::totalChargeTakeReward& get) {
                take(role, "totalCharge", excel::marketAct::TotalCharge, static_cast<int>(get.index),
                     deedsOf(role).toppedUp);
                chargeInfo(role);
            });
        on<request::totalConsumeTakeReward>(
            [this, consumeInfo](Role& role, const request::totalConsumeTakeReward& get) {
                take(role, "totalConsume", excel::marketAct::TotalConsume, static_cast<int>(get.index),
                     deedsOf(role).spent);
                consumeInfo(role);
            });
    }

    /// The day's draws of the role, emptied at the first look of a new day.
    static WheelDraws& drawsOf(Role& role) {
        WheelDraws& draws = role.state<WheelDraws>();
        if (draws.day != Calendar::serverDay()) draws = {.day = Calendar::serverDay()};
        return draws;
    }
    static std::int64_t luckyX(Role& role) {
        const std::int64_t earned =
            std::min<std::int64_t>(deedsOf(role).toppedUp / luckChargeRate(), luckTurnXYMax());
        return std::max<std::int64_t>(0, earned - drawsOf(role).luckyX);
    }
    static std::int64_t luckyY(Role& role) {
        const std::int64_t earned =
            std::min<std::int64_t>(deedsOf(role).spent / luckConsumeRate(), luckTurnXYMax());
        return std::max<std::int64_t>(0, earned - drawsOf(role).luckyY);
    }
    static std::int64_t mysteryPoints(Role& role) {
        const EventDeeds& deeds = deedsOf(role);
        const std::int64_t earned = deeds.toppedUp * mysteryChargeRate() + deeds.spent * mysteryConsumeRate();
        return std::max<std::int64_t>(0, earned - drawsOf(role).mysteryPoints);
    }
    static std::int64_t dayLeft() { return Calendar::secondsLeftToday(); }

    /// Draws `times` prizes, gives them and keeps them in the records; the wheel stops on the last.
    std::vector<server::WheelDraw> spin(Role& role, const Table<int, TurnPrizeRow>& table,
                                        std::int64_t times) {
        std::vector<server::WheelDraw> drawn;
        for (std::int64_t index = 1; index <= times; ++index) {
            const TurnPrizeRow& prize = drawFrom(table);
            Bag::give(role, prize.itemId, prize.cnt, prize.bind == 1);
            records_.insert(records_.begin(),
                            server::WheelWin{.name = role.name, .itemId = prize.itemId, .cnt = prize.cnt});
            drawn.push_back({.index = static_cast<int>(index), .pos = prize.pos});
        }
        if (records_.size() > recordsKept) records_.resize(recordsKept);
        return drawn;
    }

    void wheels() {
        const auto luckyInfo = [this](Role& role) {
            role.send(server::luckyTurnTableActInfo{.chargeNum = deedsOf(role).toppedUp,
                                                    .consumeNum = deedsOf(role).spent,
                                                    .XScore = luckyX(role),
                                                    .YScore = luckyY(role),
                                                    .dayRemain = dayLeft(),
                                                    .remainSec = secondsLeft(),
                                                    .turnRecord = records_});
        };
        const auto mysteryInfo = [this](Role& role) {
            role.send(server::mysteryTurnTableActInfo{.chargeNum = deedsOf(role).toppedUp,
                                                      .consumeNum = deedsOf(role).spent,
                                                      .score = mysteryPoints(role),
                                                      .dayRemain = dayLeft(),
                                                      .remainSec = secondsLeft(),
                                                      .turnRecord = records_});
        };
        on<request::luckyTurnTableActInfo>(luckyInfo);
        on<request::mysteryTurnTableActInfo>(mysteryInfo);
        on<request::luckyTurnTableTurn>([this, luckyInfo](Role& role,
                                                          const request::luckyTurnTableTurn& asked) {
            require(open_.contains("luckyTurnTable"), "活动未开启");
            const std::int64_t times = asked.num == 10 ? 10 : 1;
            require(deedsOf(role).toppedUp >= Define::luckTurnBaseChargeNum(), "充值未达到要求");
            require(luckyX(role) >= times * Define::luckTurnX() &&
                        luckyY(role) >= times * Define::luckTurnY(),
                    "抽奖凭证不足");
            drawsOf(role).luckyX += times * Define::luckTurnX();
            drawsOf(role).luckyY += times * Define::luckTurnY();
            role.send(
                server::luckyTurnTableTurn{.posTbl = spin(role, excel::marketAct::LuckyTurnTable, times)});
            luckyInfo(role);
        });
        on<request::mysteryTurnTableTurn>(
            [this, mysteryInfo](Role& role, const request::mysteryTurnTableTurn& asked) {
                require(open_.contains("mysteryTurnTable"), "活动未开启");
                const std::int64_t times = asked.num == 10 ? 10 : 1;
                require(deedsOf(role).toppedUp >= Define::mysteryTurnBaseChargeNum(), "充值未达到要求");
                require(mysteryPoints(role) >= times * Define::mysteryTurnRate(), "积分不足");
                drawsOf(role).mysteryPoints += times * Define::mysteryTurnRate();
                role.send(server::mysteryTurnTableTurn{
                    .posTbl = spin(role, excel::marketAct::MysteryTurnTable, times)});
                mysteryInfo(role);
            });
    }

    /// Gives a tier's reward once its goal is reached. A tier row of several reward sets gives the set of the
    /// server's days.
    template <class Row>
    void take(Role& role, std::string_view event, const Table<int, Row>& table, int tier,
              std::int64_t progress) const {
        require(open_.contains(event), "活动未开启");
        const auto row = table.find(tier);
        require(row && progress >= row->base_num, "未达成条件");
        std::set<int>& taken = deedsOf(role).taken[std::string(event)];
        require(!taken.contains(tier), "已领取");
        taken.insert(tier);
        if constexpr (std::is_same_v<Row, PointTierSetRow>)
            give(role, keyAt(row->gift_bag, rewardSet()));
        else
            give(role, row->gift_bag);
    }

    static std::vector<int> takenOf(Role& role, std::string_view event) {
        const auto& taken = deedsOf(role).taken[std::string(event)];
        return {taken.begin(), taken.end()};
    }
    static std::int64_t gainedOf(Role& role, std::string_view event) {
        const auto found = deedsOf(role).gained.find(resourceOf(event));
        return found == deedsOf(role).gained.end() ? 0 : found->second;
    }

    /// Answers a tier page's query with the role's progress in `count`, and takes its tiers with the checks
    /// of their table.
    template <class Query, class Take, class Reply>
    void tierPage(std::string_view event, const Table<int, PointTierRow>& table,
                  std::int64_t (*progress)(Role&), std::int64_t Reply::*count) {
        const auto info = [this, event, progress, count](Role& role) {
            Reply reply{.remainSec = secondsLeft(), .list = takenOf(role, event)};
            reply.*count = progress(role);
            if constexpr (requires { reply.calculated; }) reply.calculated = 1;
            return reply;
        };
        on<Query>([info](Role& role) { role.send(info(role)); });
        on<Take>([this, event, &table, progress, info](Role& role, const Take& get) {
            take(role, event, table, static_cast<int>(get.index), progress(role));
            role.send(info(role));
        });
    }

    void pointPages() {
        namespace tables = excel::marketAct;
        const auto digs = [](Role& role) { return deedsOf(role).digs; };
        tierPage<request::digsTotalActInfo, request::digsTotalTakeReward>(
            "totalDigs", tables::TotalDigs, digs, &server::digsTotalActInfo::digsNum);
        tierPage<request::digsTotalTwoActInfo, request::digsTotalTwoTakeReward>(
            "totalDigsTwo", tables::TotalDigsTwo, digs, &server::digsTotalTwoActInfo::digsNum);
        tierPage<request::totalActiveActInfo, request::totalActiveTakeReward>(
            "totalActive", tables::TotalActive, [](Role& role) { return deedsOf(role).activePoints; },
            &server::totalActiveActInfo::active_num);
        // The online tiers count the time online today.
        tierPage<request::onlinegiftActInfo, request::onlinegiftTakeReward>(
            "onlineGift", tables::OnlineGift, &onlineToday, &server::onlinegiftActInfo::onlineSec);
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
    void rebates() {
        const auto table = [] { return &excel::marketAct::ChargeRebateAndroid; };
        const auto info = [this, table](Role& role) {
            EventDay& day = dayOf(role);
            server::chargeRebateActInfo reply{.remainSec = secondsLeft(), .dayIdx = eventDay()};
            std::int64_t takenToday = 0;
            for (const auto& [tier, row] : *table()) {
                const auto reached = static_cast<int>(std::ranges::count_if(
                    day.topUps, [&](std::int64_t gold) { return gold >= row->base_num; }));
                reply.list.push_back({.index = static_cast<int>(tier),
                                      .charge_num = reached,
                                      .taken_num = day.rebatesTaken[static_cast<int>(tier)]});
                takenToday += day.rebatesTaken[static_cast<int>(tier)];
            }
            reply.num = std::max<std::int64_t>(0, rebatesPerDay - takenToday);
            return reply;
        };
        on<request::chargeRebateActInfo>([info](Role& role) { role.send(info(role)); });
        on<request::chargeRebateTakeReward>(
            [this, info, table](Role& role, const request::chargeRebateTakeReward& get) {
                require(open_.contains("chargeRebate"), "活动未开启");
                const server::chargeRebateActInfo now = info(role);
                const auto tier =
                    std::ranges::find(now.list, static_cast<int>(get.index), &server::ChargeTier::index);
                require(tier != now.list.end() && tier->charge_num > tier->taken_num, "未达成条件");
                require(now.num > 0, "今日领取次数已用完");
                ++dayOf(role).rebatesTaken[tier->index];
                give(role, keyAt(table()->at(tier->index)->gift_bag, eventDay()));
                role.send(info(role));
            });
    }

    /// The day of the events, from 1 on the day that they were opened.
    int eventDay() const {
        return static_cast<int>(std::max<std::int64_t>(1, Calendar::serverDay() - openedOn_ + 1));
    }

    static double investPrice() { return 30; }

    void investInfo(Role& role) const {
        const auto plan = excel::marketAct::Invest.at("Android");
        const Investment& bought = role.state<Investment>();
        server::investInfo info{.remainDay = static_cast<std::int64_t>(plan->day),
                                .remainSec = secondsLeft()};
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

    void dailyPages() {
        const auto giftInfo = [this](Role& role) {
            EventDay& day = dayOf(role);
            const auto row = excel::marketAct::ChargeGift.at(1);
            const auto reached = static_cast<int>(
                std::ranges::count_if(day.topUps, [&](std::int64_t gold) { return gold >= row->base_num; }));
            server::chargeGiftActInfo info{.remainSec = secondsLeft(), .calculated = 1, .dayIdx = eventDay()};
            info.list.push_back(
                {.index = 1, .charge_num = std::min(reached, row->max_num), .taken_num = day.giftsTaken});
            return info;
        };
        on<request::chargeGiftActInfo>([giftInfo](Role& role) { role.send(giftInfo(role)); });
        on<request::chargeGiftTakeReward>([this, giftInfo](Role& role,
                                                           const request::chargeGiftTakeReward& get) {
            require(open_.contains("chargeGift"), "活动未开启");
            const server::chargeGiftActInfo now = giftInfo(role);
            const auto& record = now.list.front();
            require(record.charge_num > record.taken_num && get.index == record.taken_num + 1, "未达成条件");
            ++dayOf(role).giftsTaken;
            give(role, keyAt(excel::marketAct::ChargeGift.at(1)->gift_bag, eventDay()));
            role.send(giftInfo(role));
        });

        on<request::investInfo>([this](Role& role) { investInfo(role); });
        on<request::investTake>([this](Role& role) {
            Investment& plan = role.state<Investment>();
            require(plan.boughtOn != 0, "尚未购买投资计划");
            const auto row = excel::marketAct::Invest.at("Android");
            const std::int64_t elapsed =
                std::min<std::int64_t>(row->day, Calendar::serverDay() - plan.boughtOn + 1);
            require(plan.taken < elapsed && plan.taken < std::ssize(row->giftList), "今日已领取");
            give(role, row->giftList[static_cast<std::size_t>(plan.taken++)]);
            investInfo(role);
        });

        // The boss's prizes come round every three days.
        on<request::superBossQuery>([this](Role& role) {
            const auto days = std::max(1, static_cast<int>(excel::marketAct::superBoss.size()));
            role.send(server::superBossQuery{.day = (eventDay() - 1) % days + 1});
        });
        on<request::superBossGo>([](Role&) {
            const auto flush = excel::marketAct::superBossFlush.at(1);
            require(false, fmt::format("超级BOSS将于{}:{:02}降临", flush->hour, flush->min));
        });
    }

    void wealthInfo(Role& role) const {
        server::godWealthActInfo info{.charge_num = deedsOf(role).toppedUp, .remainSec = secondsLeft()};
        for (const int tier : deedsOf(role).wealthDrawn) info.list.push_back(tier);
        info.takeRecord = wealthRecords_;
        role.send(info);
    }

    void wealth() {
        on<request::godWealthActInfo>([this](Role& role) { wealthInfo(role); });
        on<request::godWealthTakeReward>([this](Role& role, const request::godWealthTakeReward& get) {
            require(open_.contains("godOfWealth"), "活动未开启");
            EventDeeds& deeds = deedsOf(role);
            const int next = static_cast<int>(deeds.wealthDrawn.size()) + 1;
            const auto tier = excel::marketAct::GodOfWealth.find(next);
            require(tier && get.index == next, "请按顺序喜迎财神");
            require(deeds.toppedUp >= tier->base_num, "充值未达到要求");
            const std::int64_t got = Random::instance().between(tier->sectionL, tier->sectionR);
            Wallet::pay(role, Currency::Gold, tier->cost);
            Wallet::earn(role, Currency::Gold, got);
            deeds.wealthDrawn.push_back(next);
            wealthRecords_.insert(wealthRecords_.begin(),
                                  {.name = role.name, .cost = tier->cost, .got = got});
            if (wealthRecords_.size() > recordsKept) wealthRecords_.resize(recordsKept);
            role.send(server::godWealthTakeReward{.getGold = got});
            wealthInfo(role);
        });
    }

    /// The first tier of a race goes to whoever leads past its target; the others to the first who reach
    /// them.
    void collectInfo(Role& role, const std::string& race) {
        const Table<int, CollectTierRow>& table = *collectTable(race);
        const std::int64_t own = gainedOf(role, race);
        server::collectActActInfo info{
            .actId = race, .totalNum = own, .calculated = 1, .remainSec = secondsLeft()};
        Role* leader = nullptr;
        for (Role* each : People::all())
            if (gainedOf(*each, race) >= table.at(1)->targetNum &&
                (!leader || gainedOf(*each, race) > gainedOf(*leader, race)))
                leader = each;
        if (leader) info.firstName = leader->name;
        std::map<int, int>& claimed = claims_[race];
        for (const auto& [tier, row] : table) {
            const int index = static_cast<int>(tier);
            if (index == 1) {
                info.list.push_back({.index = 1, .leftNum = leader ? 0 : 1, .taken = 0});
                continue;
            }
            const int left = std::max(0, row->places - claimed[index]);
            int taken = NotReached;
            if (deedsOf(role).taken[race].contains(index))
                taken = Claimed;
            else if (own >= row->targetNum && left > 0)
                taken = Claimable;
            info.list.push_back({.index = index, .leftNum = left, .taken = taken});
        }
        role.send(info);
    }

    static const Table<int, CollectTierRow>* collectTable(std::string_view race) {
        namespace tables = excel::marketAct;
        if (race == "collectYM") return &tables::CollectCompetitionYm;
        if (race == "collectBS") return &tables::CollectCompetitionBs;
        if (race == "collectHZ") return &tables::CollectCompetitionHz;
        if (race == "collectTJ") return &tables::CollectCompetitionTj;
        if (race == "collectLL") return &tables::CollectCompetitionLl;
        return nullptr;
    }

    void collections() {
        on<request::collectActActInfo>([this](Role& role, const request::collectActActInfo& asked) {
            require(collectTable(asked.actId) != nullptr, "没有这个活动");
            collectInfo(role, asked.actId);
        });
        on<request::collectActTakeReward>([this](Role& role, const request::collectActTakeReward& get) {
            const Table<int, CollectTierRow>* table = collectTable(get.actId);
            require(table && open_.contains(get.actId), "活动未开启");
            const auto row = table->find(static_cast<int>(get.index));
            require(row && get.index > 1, "没有这一档");
            std::set<int>& taken = deedsOf(role).taken[get.actId];
            require(!taken.contains(static_cast<int>(get.index)), "已领取");
            require(gainedOf(role, get.actId) >= row->targetNum, "未达成条件");
            int& claimed = claims_[get.actId][static_cast<int>(get.index)];
            require(claimed < row->places, "名额已满");
            ++claimed;
            taken.insert(static_cast<int>(get.index));
            give(role, row->reward);
            collectInfo(role, get.actId);
        });
    }

    /// Six goods by weight, none twice.
    static void renewOffer(MysteryOffer& offer) {
        offer.goods.clear();
        std::set<int> drawn;
        while (offer.goods.size() < std::min(shopGoods, excel::marketAct::MysteryShop.size())) {
            std::int64_t total = 0;
            for (const auto& [key, row] : excel::marketAct::MysteryShop)
                if (!drawn.contains(static_cast<int>(key))) total += row->weight;
            std::int64_t roll = Random::instance().between(std::int64_t{1}, total);
            for (const auto& [key, row] : excel::marketAct::MysteryShop) {
                if (drawn.contains(static_cast<int>(key))) continue;
                roll -= row->weight;
                if (roll > 0) continue;
                drawn.insert(static_cast<int>(key));
                offer.goods.push_back(
                    {.index = static_cast<int>(offer.goods.size() + 1), .key = key, .flag = 0});
                break;
            }
        }
        const std::int64_t every = std::int64_t{mysteryShopUpdateHour()} * 3600;
        offer.renewsAt = (Calendar::now() / every + 1) * every;
    }

    /// The role's offer, renewed once its time has come.
    static MysteryOffer& offerOf(Role& role) {
        MysteryOffer& offer = role.state<MysteryOffer>();
        if (offer.goods.empty() || Calendar::now() >= offer.renewsAt) renewOffer(offer);
        return offer;
    }

    void shopInfo(Role& role) const {
        MysteryOffer& offer = offerOf(role);
        role.send(server::mysteryShopInfo{.updateSec = offer.renewsAt - Calendar::now(),
                                          .remainSec = secondsLeft(),
                                          .shopRecord = offer.goods});
    }

    void shop() {
        on<request::mysteryShopInfo>([this](Role& role) { shopInfo(role); });
        on<request::mysteryShopUpdate>([this](Role& role) {
            require(open_.contains("mysteryShop"), "活动未开启");
            Wallet::pay(role, Currency::Gold, Define::mysteryShopUpdateGold());
            renewOffer(role.state<MysteryOffer>());
            shopInfo(role);
        });
        on<request::mysteryShopBuy>([this](Role& role, const request::mysteryShopBuy& buy) {
            require(open_.contains("mysteryShop"), "活动未开启");
            MysteryOffer& offer = offerOf(role);
            const auto good = std::ranges::find(offer.goods, static_cast<int>(buy.index),
                                                &server::mysteryShopInfo::ShopRecordEntry::index);
            require(good != offer.goods.end() && good->flag == 0, "该商品已售出");
            const auto row = excel::marketAct::MysteryShop.at(static_cast<int>(good->key));
            const auto currency = Wallet::currencyOf(row->newcurrency);
            require(currency.has_value(), "无法购买");
            Wallet::payFor(role, *currency, row->price,
                           [&] { Bag::give(role, row->itemId, row->cnt, *currency != Currency::Gold); });
            good->flag = 1;
            shopInfo(role);
        });
    }

    /// What the rankings count of a role; a regular's are made up.
    static std::int64_t toppedUp(Role& role) {
        return People::isRegular(role) ? Boards::madeUpAmount(role, 3) : deedsOf(role).toppedUp;
    }
    static std::int64_t spent(Role& role) {
        return People::isRegular(role) ? Boards::madeUpAmount(role, 4) : deedsOf(role).spent;
    }
    static std::int64_t digs(Role& role) {
        constexpr std::int64_t goldADig = 200;
        return People::isRegular(role) ? Boards::madeUpAmount(role, 5) / goldADig : deedsOf(role).digs;
    }

    void rankings() {
        // The regulars race too, each with made-up amounts, and a place goes only to who reaches what it
        // asks.
        const auto board = [](Role& role, const Table<int, TopRankRow>& places, auto amount,
                              std::int64_t& selfRank) {
            const auto asked = [&places](int place) {
                const auto row = places.find(place);
                return row ? row->base_num : 0;
            };
            std::vector<std::pair<std::int64_t, Role*>> scored;
            for (Role* each : People::all()) scored.push_back({amount(*each), each});
            return Boards::place(std::move(scored), static_cast<int>(places.size()), asked, role, selfRank);
        };
        on<request::chargeRankActInfo>([this, board](Role& role) {
            server::chargeRankActInfo info{.charge_num = deedsOf(role).toppedUp, .remainSec = secondsLeft()};
            info.list = board(role, excel::marketAct::ChargeRank, toppedUp, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains("chargeRank");
            info.calculated = secondsLeft() < daySeconds;
            role.send(info);
        });
        on<request::consumeRankActInfo>([this, board](Role& role) {
            server::consumeRankActInfo info{.consume_num = deedsOf(role).spent, .remainSec = secondsLeft()};
            info.list = board(role, excel::marketAct::ConsumeRank, spent, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains("consumeRank");
            info.calculated = secondsLeft() < daySeconds;
            role.send(info);
        });
        on<request::digsRankActInfo>([this, board](Role& role) {
            server::digsRankActInfo info{.digsNum = deedsOf(role).digs, .remainSec = secondsLeft()};
            info.list = board(role, excel::marketAct::DigsRank, digs, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains("digsRank");
            info.calculated = secondsLeft() < daySeconds;
            role.send(info);
        });
        // A place is rewarded once the results are settled, to whoever holds it.
        const auto takePlace = [this, board](Role& role, std::string_view event,
                                             const Table<int, TopRankRow>& places,
                                             std::int64_t (*amount)(Role&), std::int64_t index) {
            require(open_.contains(event) && secondsLeft() < daySeconds, "活动尚未结算");
            std::int64_t selfRank = 0;
            board(role, places, amount, selfRank);
            require(selfRank > 0 && selfRank == index, "未上榜");
            require(deedsOf(role).placesTaken.insert(std::string(event)).second, "已领取");
            give(role, places.at(static_cast<int>(index))->gift_bag);
        };
        on<request::chargeRankTakeReward>([takePlace](Role& role, const request::chargeRankTakeReward& get) {
            takePlace(role, "chargeRank", excel::marketAct::ChargeRank, toppedUp, get.index);
        });
        on<request::consumeRankTakeReward>(
            [takePlace](Role& role, const request::consumeRankTakeReward& get) {
                takePlace(role, "consumeRank", excel::marketAct::ConsumeRank, spent, get.index);
            });
        on<request::digsRankTakeReward>([takePlace](Role& role, const request::digsRankTakeReward& get) {
            takePlace(role, "digsRank", excel::marketAct::DigsRank, digs, get.index);
        });
    }

    /// Each `override` changes the top-up event's name and puts it first in the menu, under a new stamp.
    void overrides() {
        command("override", [this](Role& role, Arguments&) {
            ++stamp_;
            role.send(
                server::marketActMgrCnfList{.list = {{.name = std::string(catalogue), .stamp = stamp_}}});
        });
        on<request::marketActMgrCnfRecord>([this](Role& role, const request::marketActMgrCnfRecord& asked) {
            require(asked.name == catalogue && stamp_ > 0, "没有这个配置");
            role.send(server::marketActMgrCnfRecord{
                .name = std::string(catalogue),
                .stamp = stamp_,
                .cnf = fmt::format("totalCharge = {{ name = \"累计充值·第{}版\", order = 0 }}", stamp_)});
        });
    }

    static constexpr std::string_view catalogue = "marketAct/Mgr";
    std::int64_t stamp_ = 0;
    std::set<std::string, std::less<>> open_{"totalCharge"};
    std::int64_t openedOn_ = 1;
    std::vector<server::WheelWin> records_;
    std::vector<server::godWealthActInfo::TakeRecordEntry> wealthRecords_;
    std::map<std::string, std::map<int, int>, std::less<>> claims_; ///< Places taken of each race's tiers.
};

PRACTICE_FEATURE(MarketEvents)

} // namespace jade::practice
