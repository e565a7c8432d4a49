#include "common/Drop.h"
#include "engine/core/Random.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t daySeconds = 24 * 3600;
/// Every event runs for a week from the day that it is opened on.
constexpr std::int64_t eventDays = 7;

/// What a role has done in the events.
struct EventDeeds {
    std::int64_t toppedUp = 0, spent = 0;
    std::map<std::string, std::set<int>, std::less<>> taken; ///< The tiers taken, by event.
    std::set<std::string, std::less<>> placesTaken;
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

/// The latest draws of every player, which both wheels show: as many as a reply can carry.
constexpr std::size_t recordsKept = 15;

/// A prize by its weight.
const TurnPrizeRow& drawFrom(const Table<int, TurnPrizeRow>& table) {
    std::int64_t total = 0;
    for (const auto& [key, row] : table) total += row->weight;
    std::int64_t roll = Random::instance().between(std::int64_t{1}, total);
    const TurnPrizeRow* drawn = nullptr;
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
        tiers();
        rankings();
        wheels();
        overrides();
    }

private:
    std::int64_t secondsLeft() const {
        const std::int64_t daysLeft = openedOn_ + eventDays - 1 - Calendar::serverDay();
        if (daysLeft < 0) return 0;
        return daysLeft * daySeconds + daySeconds - Calendar::now() % daySeconds;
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
    static std::int64_t dayLeft() { return daySeconds - Calendar::now() % daySeconds; }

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

    void take(Role& role, std::string_view event, const Table<int, PointTierSetRow>& table, int tier,
              std::int64_t progress) const {
        require(open_.contains(event), "活动未开启");
        const auto row = table.find(tier);
        require(row && progress >= row->base_num, "未达成条件");
        std::set<int>& taken = deedsOf(role).taken[std::string(event)];
        require(!taken.contains(tier), "已领取");
        taken.insert(tier);
        give(role, keyAt(row->gift_bag, rewardSet()));
    }

    void rankings() {
        const auto board = [](Role& role, auto amount, std::int64_t& selfRank) {
            std::vector<Role*> roles = People::all();
            std::ranges::stable_sort(roles, std::greater{}, [&](Role* each) { return amount(*each); });
            std::vector<RankEntry> list;
            for (Role* each : roles) {
                if (list.size() == excel::marketAct::ChargeRank.size() || amount(*each) == 0) break;
                list.push_back({.index = static_cast<int>(list.size() + 1),
                                .name = each->name,
                                .uid = each->id,
                                .num = amount(*each)});
                if (each == &role) selfRank = std::ssize(list);
            }
            return list;
        };
        on<request::chargeRankActInfo>([this, board](Role& role) {
            server::chargeRankActInfo info{.charge_num = deedsOf(role).toppedUp, .remainSec = secondsLeft()};
            info.list = board(
                role, [](Role& each) { return deedsOf(each).toppedUp; }, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains("chargeRank");
            info.calculated = secondsLeft() < daySeconds;
            role.send(info);
        });
        on<request::consumeRankActInfo>([this, board](Role& role) {
            server::consumeRankActInfo info{.consume_num = deedsOf(role).spent, .remainSec = secondsLeft()};
            info.list = board(
                role, [](Role& each) { return deedsOf(each).spent; }, info.selfRank);
            info.taken = deedsOf(role).placesTaken.contains("consumeRank");
            info.calculated = secondsLeft() < daySeconds;
            role.send(info);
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
};

PRACTICE_FEATURE(MarketEvents)

} // namespace jade::practice
