/*
 * Runs three gold-driven draws: two prize wheels and the god of wealth. Top-ups and spending are
 * added up in `drawsOf`, and a wheel's balance is worked out from those sums when it is needed,
 * less what earlier spins have used. Each request checks everything it requires first, then
 * charges the role, draws, and sends the result followed by a fresh info page. The lists of recent
 * winners belong to the feature object and are shared by all roles, while balances and drawn tiers
 * belong to the role.
 */
#include "practice/events/EventDeeds.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/MarketEvents.h"
#include "practice/features/TopUp.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

using namespace events;

/// How the server earns the wheels' tokens and points from top-up and spending.
constexpr Constant<int> luckChargeRate{"luckChargeRate"};
// A divisor, like `luckChargeRate`: so much gold for one token. Neither may be 0.
constexpr Constant<int> luckConsumeRate{"luckConsumeRate"};
// Caps the X tokens and the Y tokens separately.
constexpr Constant<int> luckTurnXYMax{"luckTurnXYMax"};
// A multiplier, unlike the lucky wheel's rates: points for each unit of gold topped up.
constexpr Constant<int> mysteryChargeRate{"mysteryChargeRate"};
// Points for each unit of gold spent, added to those from top-ups.
constexpr Constant<int> mysteryConsumeRate{"mysteryConsumeRate"};

// The cap applies to what is earned, not to what is left, so using tokens makes no room for more.
// With a rate of 100 and a cap of 5, 730 gold earns 7, cut to 5; with 2 used, 3 remain. The
// division drops the odd 30, but the gold stays in the sum and counts with the next top-up.
std::int64_t luckyX(Role& role) {
    const std::int64_t earned =
        std::min<std::int64_t>(drawsOf(role).toppedUp / luckChargeRate(), luckTurnXYMax());
    return std::max<std::int64_t>(0, earned - drawsOf(role).luckyX);
}
// The same sum as `luckyX`, fed by gold spent instead of gold topped up.
std::int64_t luckyY(Role& role) {
    const std::int64_t earned =
        std::min<std::int64_t>(drawsOf(role).spent / luckConsumeRate(), luckTurnXYMax());
    return std::max<std::int64_t>(0, earned - drawsOf(role).luckyY);
}
// Both sources flow into one balance without a cap. With rates of 2 and 1, 20 topped up and 30
// spent earn 70 points; after 50 are used, 20 remain. The field `mysteryPoints` holds the points
// used, not those left.
std::int64_t mysteryPoints(Role& role) {
    const WheelDraws& today = drawsOf(role);
    const std::int64_t earned = today.toppedUp * mysteryChargeRate() + today.spent * mysteryConsumeRate();
    return std::max<std::int64_t>(0, earned - drawsOf(role).mysteryPoints);
}
std::int64_t dayLeft() {
    return Calendar::secondsLeftToday();
}

} // namespace

/// The events' draws of luck: the lucky and the mystery wheels, and the god of wealth, each with the latest
/// draws of every player on it, and none of another's.
class LuckDraws : public Feature<LuckDraws> {
public:
    LuckDraws() {
        listen<ToppedUp>([](const ToppedUp& topUp) { drawsOf(topUp.role).toppedUp += topUp.gold; });
        listen<GoldSpent>([](const GoldSpent& spending) { drawsOf(spending.role).spent += spending.amount; });
        wheels();
        wealth();
    }

private:
    /// Draws `times` prizes, gives them and keeps them in that wheel's records; the wheel stops on the last.
    static std::vector<server::WheelDraw> spin(Role& role, const Table<int, TurnPrizeRow>& table,
                                               std::int64_t times, std::vector<server::WheelWin>& records) {
        std::vector<server::WheelDraw> drawn;
        for (std::int64_t index = 1; index <= times; ++index) {
            const TurnPrizeRow& prize = drawFrom(table);
            Bag::give(role, prize.itemId, prize.cnt, prize.bind == 1);
            // Newest first, so that the trim after the loop drops the oldest wins.
            records.insert(records.begin(),
                           server::WheelWin{.name = role.name, .itemId = prize.itemId, .cnt = prize.cnt});
            // `index` is the place of the draw within this request, from 1; `pos` comes from the
            // prize's row.
            drawn.push_back({.index = static_cast<int>(index), .pos = prize.pos});
        }
        if (records.size() > recordsKept) records.resize(recordsKept);
        return drawn;
    }

    void wheels() {
        // The wheel handlers below keep copies of this lambda, because the local one is gone once
        // `wheels()` returns. It reads the records through `this`, so a copy still shows the
        // latest wins.
        const auto luckyInfo = [this](Role& role) {
            role.send(server::luckyTurnTableActInfo{.chargeNum = TopUp::total(role),
                                                    .consumeNum = Wallet::goldSpent(role),
                                                    .XScore = luckyX(role),
                                                    .YScore = luckyY(role),
                                                    .dayRemain = dayLeft(),
                                                    .remainSec = MarketEvents::secondsLeft(),
                                                    .turnRecord = luckyRecords_});
        };
        const auto mysteryInfo = [this](Role& role) {
            role.send(server::mysteryTurnTableActInfo{.chargeNum = TopUp::total(role),
                                                      .consumeNum = Wallet::goldSpent(role),
                                                      .score = mysteryPoints(role),
                                                      .dayRemain = dayLeft(),
                                                      .remainSec = MarketEvents::secondsLeft(),
                                                      .turnRecord = mysteryRecords_});
        };
        on<request::luckyTurnTableActInfo>(luckyInfo);
        on<request::mysteryTurnTableActInfo>(mysteryInfo);
        on<request::luckyTurnTableTurn>(
            [this, luckyInfo](Role& role, const request::luckyTurnTableTurn& asked) {
                MarketEvents::requireOpen("luckyTurnTable");
                // Any number other than 10 counts as a single draw.
                const std::int64_t times = asked.num == 10 ? 10 : 1;
                // The entry condition looks at `TopUp::total`, while the tokens come from the sums
                // in `drawsOf`; a role must satisfy both.
                require(TopUp::total(role) >= Define::luckTurnBaseChargeNum(), "充值未达到要求");
                // Each draw costs X and Y tokens together, so the scarcer kind decides. At 2 X and
                // 1 Y a draw, ten draws need 20 X and 10 Y.
                require(luckyX(role) >= times * Define::luckTurnX() &&
                            luckyY(role) >= times * Define::luckTurnY(),
                        "抽奖凭证不足");
                drawsOf(role).luckyX += times * Define::luckTurnX();
                drawsOf(role).luckyY += times * Define::luckTurnY();
                // `spin` runs while this reply is being built, so the prizes are given before the
                // reply goes out. The info page must follow it to include the new wins and the
                // reduced balance.
                role.send(server::luckyTurnTableTurn{
                    .posTbl = spin(role, excel::marketAct::LuckyTurnTable, times, luckyRecords_)});
                luckyInfo(role);
            });
        on<request::mysteryTurnTableTurn>(
            [this, mysteryInfo](Role& role, const request::mysteryTurnTableTurn& asked) {
                MarketEvents::requireOpen("mysteryTurnTable");
                const std::int64_t times = asked.num == 10 ? 10 : 1;
                require(TopUp::total(role) >= Define::mysteryTurnBaseChargeNum(), "充值未达到要求");
                require(mysteryPoints(role) >= times * Define::mysteryTurnRate(), "积分不足");
                // Adds to the points used; the earned side is never reduced.
                drawsOf(role).mysteryPoints += times * Define::mysteryTurnRate();
                role.send(server::mysteryTurnTableTurn{
                    .posTbl = spin(role, excel::marketAct::MysteryTurnTable, times, mysteryRecords_)});
                mysteryInfo(role);
            });
    }

    void wealthInfo(Role& role) const {
        server::godWealthActInfo info{.charge_num = TopUp::total(role),
                                      .remainSec = MarketEvents::secondsLeft()};
        // Tiers are appended in the order drawn, which the handler below keeps at 1, 2, 3 and so
        // on.
        for (const int tier : deedsOf(role).wealthDrawn) info.list.push_back(tier);
        info.takeRecord = wealthRecords_;
        role.send(info);
    }

    void wealth() {
        on<request::godWealthActInfo>([this](Role& role) { wealthInfo(role); });
        on<request::godWealthTakeReward>([this](Role& role, const request::godWealthTakeReward& get) {
            MarketEvents::requireOpen("godOfWealth");
            EventDeeds& deeds = deedsOf(role);
            // The next tier follows from how many are drawn: after two, only index 3 is accepted.
            // Past the last row `find` comes back empty and the request is refused, so each tier
            // can be drawn once.
            const int next = static_cast<int>(deeds.wealthDrawn.size()) + 1;
            const auto tier = excel::marketAct::GodOfWealth.find(next);
            require(tier && get.index == next, "请按顺序喜迎财神");
            require(TopUp::total(role) >= tier->base_num, "充值未达到要求");
            // The winnings are picked between the tier's two bounds, independently of its cost.
            const std::int64_t got = Random::instance().between(tier->sectionL, tier->sectionR);
            // The cost is taken before the winnings are added, so a draw cannot be paid for with
            // its own result.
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

    // One list for each wheel, filled by `spin` and sent with that wheel's info page.
    std::vector<server::WheelWin> luckyRecords_, mysteryRecords_;
    std::vector<server::godWealthActInfo::TakeRecordEntry> wealthRecords_;
};

PRACTICE_FEATURE(LuckDraws)

} // namespace jade::practice
