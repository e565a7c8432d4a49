/*
 * Runs a chain of bosses on one map and trades the tokens that they yield. Joining starts a round
 * when none is running; each kill then sets the time of the next boss, and the event clock brings
 * it in once that time has come. The round is one state shared by everybody, and its changes are
 * reported to the roles on the map, while the exchanges left are counted for each role.
 */
#include "module/mirageTemple/TempleTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr int templeMap = 304;
constexpr auto token = "item_token_h";
constexpr int exchangesADay = 10;
constexpr std::int64_t templeSeconds = 30 * 60;
/// The five marked places, by their codes 1 to 5.
constexpr Point places[] = {{-300, 200}, {300, 200}, {0, 0}, {-300, -200}, {300, -200}};

struct TokenExchanges {
    int left = exchangesADay;
};

} // namespace

/// The mirage temple, open all day here: its bosses come one after another at one of five places, each
/// gives tokens to whoever fells it, and the tokens are traded at the temple's envoy.
class MirageTemple : public Feature<MirageTemple> {
public:
    MirageTemple() {
        on<request::templeJoinIn>([this](Role& role) {
            World::teleport(role, World::zoneOf(templeMap));
            // The first to join after a round has run out begins the next: one opened at second
            // 1000 lasts until 2800, and a join at 2800 starts afresh. This comes before the
            // reply, whose countdown reads the new opening time.
            if (opensAt_ == 0 || Calendar::now() >= opensAt_ + templeSeconds) start();
            role.send(server::templeJoinIn{.cntDown = opensAt_ + templeSeconds - Calendar::now()});
            report(role);
        });
        on<request::templeLeave>([](Role& role) {
            if (World::placeOf(role).mapId == templeMap) Travel::flyToTown(role);
        });
        on<request::templeSendInfo>([](Role& role) {
            role.send(server::templeSendInfo{.stat = 1, .times = role.state<TokenExchanges>().left});
        });
        on<request::templeExchange>(exchange);
        listen<MonsterKilled>([this](const MonsterKilled& kill) { onKill(kill); });
        listen<EventSecond>([this](const EventSecond& second) {
            if (bossAt_ == 0 || second.now < bossAt_) return;
            // Cleared before the boss appears, because the report sent from there takes a time
            // above 0 to mean that the boss is still awaited.
            bossAt_ = 0;
            appear();
        });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all()) role->state<TokenExchanges>() = {};
        });
    }

private:
    void start() {
        opensAt_ = Calendar::now();
        boss_ = 1;
        appear();
    }

    void appear() {
        const auto row = excel::Temple.find(boss_);
        if (!row) return;
        // Steps of two through five places visit each before one repeats: bosses 1 to 5 stand at
        // places 3, 5, 2, 4 and 1. Places count from 1, hence the index one lower.
        place_ = (boss_ * 2) % std::ssize(places) + 1;
        World::zoneOf(templeMap).add<Monster>(row->bossId, places[place_ - 1]);
        isAlive_ = true;
        reportAll();
    }

    void onKill(const MonsterKilled& kill) {
        const auto row = excel::Temple.find(boss_);
        // Only the current boss counts, and only while it is alive, so other monsters' deaths
        // neither pay tokens nor move the chain on.
        if (!row || !isAlive_ || kill.monsterId != row->bossId) return;
        Bag::give(kill.killer, row->itemId, row->cnt, true);
        isAlive_ = false;
        const auto next = excel::Temple.find(boss_ + 1);
        // After the last boss no time is set, so the report carries an empty boss, no countdown
        // and place 0.
        if (!next) return reportAll();
        ++boss_;
        // The wait comes from the row of the boss just felled, and is at least one second, so the
        // next is never due at once.
        bossAt_ = Calendar::now() + std::max(1, row->sec);
        reportAll();
    }

    void report(Role& role) const {
        const auto row = excel::Temple.find(boss_);
        const bool isWaiting = bossAt_ > 0;
        role.send(server::templeBossInfo{
            .bossId = row && (isAlive_ || isWaiting) ? row->bossId : "",
            .cntDown = isWaiting ? std::max<std::int64_t>(0, bossAt_ - Calendar::now()) : 0,
            .pos = isAlive_ || isWaiting ? place_ : 0});
    }
    void reportAll() const {
        for (Role* role : TimedEvents::on(templeMap)) report(*role);
    }

    static void exchange(Role& role, const request::templeExchange& request) {
        const auto row = excel::Exchange.at(token);
        TokenExchanges& exchanges = role.state<TokenExchanges>();
        require(exchanges.left > 0, "今日兑换已用完！");
        require(request.multi == 1 || request.multi == 2 || request.multi == 4, "没有这种兑换");
        // The token price is the same for every multiple; 2 and 4 add the gold of their offer. A
        // fourfold exchange thus gives four times the goods for one token price plus gold, and
        // uses up one exchange of the day.
        std::vector<Cost> price{{token, row->cost, "神殿令牌不足"}};
        if (request.multi > 1) {
            const auto offer = std::ranges::find(row->multi, request.multi, &ExchangeOffer::mul);
            require(offer != row->multi.end(), "没有这种兑换");
            price.emplace_back(Currency::Gold, offer->price);
        }
        Wallet::chargeFor(role, price,
                          [&] { Bag::give(role, row->des_item, row->num * request.multi, true); });
        --exchanges.left;
        role.send(server::templeSendInfo{.stat = 1, .times = exchanges.left});
    }

    std::int64_t opensAt_ = 0;
    int boss_ = 0;  ///< The key of the boss of the moment in the temple's table.
    int place_ = 0; ///< Where it stands, 1 to 5.
    bool isAlive_ = false;
    std::int64_t bossAt_ = 0; ///< When the next one appears; 0 when none is due.
};

PRACTICE_FEATURE(MirageTemple)

} // namespace jade::practice
