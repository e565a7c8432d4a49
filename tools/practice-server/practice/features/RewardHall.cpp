// The reward hall: the daily sign-in of a thirty-day card, the boxes of the day's online time with the weekly
// online gold, the login-day rewards, and one gift code that works once for each role.

#include "common/Drop.h"
#include "module/rewardHall/RewardHallTables.h"
#include "module/rewardHall/SignInTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/OnlineTime.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::string_view giftCode = "JADEGATE2026";
constexpr std::int64_t giftCodeGold = 888;

/// Gold earned by each minute online, counted by week. A week counts no more than its most hours.
constexpr std::int64_t goldPerMinute = 1;
constexpr Constant<int> weekOnlineMaxHour{"weekOnlineMaxHour"};

/// What the role has taken of the online rewards: today's boxes, and the gold of the week before.
struct OnlineRewards {
    int day = -1;
    std::vector<int> boxesTaken;
    int weekTaken = -1; ///< The week whose gold of the week before has been taken.
};

// There is no daily reset elsewhere: the first access on a new server day clears the boxes, so
// they must be reached through this function. `std::exchange` stores today and returns the day
// before it for the comparison. `weekTaken` is left alone, since it follows weeks.
OnlineRewards& rewardsOf(Role& role) {
    OnlineRewards& rewards = role.state<OnlineRewards>();
    if (std::exchange(rewards.day, Calendar::serverDay()) != Calendar::serverDay())
        rewards.boxesTaken.clear();
    return rewards;
}

// The week of the taking is stored, not a flag, so the answer turns false by itself when the next
// week begins.
bool hasTakenLastWeek(Role& role) {
    return rewardsOf(role).weekTaken == OnlineTime::weekOf(Calendar::serverDay());
}

// Seconds are capped first and then cut to whole minutes: 125 seconds give 2 gold, and under a cap
// of 10 hours, 40 hours give 600.
std::int64_t goldOfWeek(std::int64_t seconds) {
    return std::min<std::int64_t>(seconds, std::int64_t{weekOnlineMaxHour()} * 3600) / 60 * goldPerMinute;
}

void sendOnlineInfo(Role& role) {
    const std::int64_t seconds = OnlineTime::today(role);
    server::onlinerewardOnlineInfo info{.onlinesec = seconds,
                                        .lastweekGold = goldOfWeek(OnlineTime::lastWeek(role)),
                                        .thisweekGold =
                                            goldOfWeek(OnlineTime::earlierThisWeek(role) + seconds),
                                        .lastweekTaken = hasTakenLastWeek(role) ? 1 : 0};
    for (const int box : rewardsOf(role).boxesTaken) info.takenInfo.push_back({box});
    role.send(info);
}

void takeBox(Role& role, const request::onlinerewardTakeOnlineReward& request) {
    const auto box = excel::OnlineReward.find(static_cast<int>(request.giftLv));
    require(box.get() != nullptr, "没有这个宝箱");
    require(OnlineTime::today(role) >= box->sec, "在线时间不足");
    // A reference into the role's state, so the box added below is remembered.
    std::vector<int>& taken = rewardsOf(role).boxesTaken;
    require(std::ranges::find(taken, request.giftLv) == taken.end(), "已经领取过了");
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), box->gift_bag).value_or(RewardList()));
    taken.push_back(static_cast<int>(request.giftLv));
    sendOnlineInfo(role);
}

void takeLastWeek(Role& role) {
    require(!hasTakenLastWeek(role), "已经领取过了");
    const std::int64_t gold = goldOfWeek(OnlineTime::lastWeek(role));
    require(gold > 0, "上周没有可领取的在线元宝");
    // Marked before the gold is paid, so that a second request in the same week is refused.
    rewardsOf(role).weekTaken = OnlineTime::weekOf(Calendar::serverDay());
    Wallet::earn(role, Currency::Gold, gold);
    sendOnlineInfo(role);
}

// Counts the server days with a login, which need not follow one another: a missed day neither
// adds to the count nor resets it.
struct LoginDays {
    int days = 0;
    int lastDay = -1;
    std::vector<int> taken;
};

void sendLoginDays(Role& role) {
    const LoginDays& login = role.state<LoginDays>();
    // The table is keyed by day, but the reply lists the rewards by their place, so pairs with the
    // place first are sorted.
    std::vector<std::pair<int, int>> places; // Place, day.
    for (const auto& [day, row] : excel::SevenDayLogin) places.emplace_back(row->key, day);
    std::ranges::sort(places);
    server::onlinerewardSevenDayInfo info;
    for (const auto& [place, day] : places) {
        const bool isTaken = std::ranges::find(login.taken, day) != login.taken.end();
        // 2 is taken, 1 ready and 0 not reached yet. After 3 login days, an untaken day 2 shows 1
        // and day 5 shows 0.
        info.takenInfo.push_back({day, isTaken ? 2 : login.days >= day ? 1 : 0});
    }
    role.send(info);
}

void takeLoginDay(Role& role, const request::onlinerewardSevenDayReward& request) {
    const auto row = excel::SevenDayLogin.find(static_cast<int>(request.index));
    require(row.get() != nullptr, "没有这一天的奖励");
    LoginDays& login = role.state<LoginDays>();
    // Only the number of days counts, so rewards already reached can be taken in any order.
    require(login.days >= static_cast<int>(request.index), "登录天数不足");
    require(std::ranges::find(login.taken, request.index) == login.taken.end(), "已经领取过了");
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), row->gift_bag).value_or(RewardList()));
    login.taken.push_back(static_cast<int>(request.index));
    sendLoginDays(role);
}

// `signedDays` is the progress on the card and moves only with a sign-in, so a missed day delays
// the card without skipping a reward.
struct Card {
    int signedDays = 0;
    int lastSignDay = -1; ///< The server day of the last sign-in.
    bool hasUsedCode = false;
};

void sendSignInfo(Role& role) {
    const Card& card = role.state<Card>();
    role.send(server::dailysignSignInfo{.hasSign = card.lastSignDay == Calendar::serverDay() ? 1 : 0,
                                        .signIndex = card.signedDays});
}

void signIn(Role& role) {
    Card& card = role.state<Card>();
    require(card.lastSignDay != Calendar::serverDay(), "今天已经签到过了");
    // After 4 signed days this looks up row 5. When no row follows, the card is full and the
    // sign-in is refused.
    const auto day = excel::SignIn.find(card.signedDays + 1);
    require(day.get() != nullptr, "签到卡已签满");
    // Badge days give more to those of the VIP level that the badge names.
    const std::int64_t count = day->vip > 0 && role.vipLv >= day->vip ? day->num * day->multi : day->num;
    // With `num` 10, `multi` 2 and a badge for VIP 3, a role of VIP 3 gets 20 and one of VIP 2
    // gets 10.
    Bag::give(role, day->itemId, count);
    ++card.signedDays;
    card.lastSignDay = Calendar::serverDay();
    sendSignInfo(role);
}

void useCode(Role& role, const request::roleUseCode& request) {
    require(request.code == giftCode, "激活码无效");
    Card& card = role.state<Card>();
    require(!card.hasUsedCode, "该激活码已使用");
    // One flag is enough for the single code. It is set before the gold is paid.
    card.hasUsedCode = true;
    Wallet::earn(role, Currency::Gold, giftCodeGold);
}

} // namespace

class RewardHall : public Feature<RewardHall> {
public:
    RewardHall() {
        on<request::dailysignSignInfo>(sendSignInfo);
        on<request::dailysignSignIn>(signIn);
        on<request::roleUseCode>(useCode);
        on<request::onlinerewardOnlineInfo>(sendOnlineInfo);
        on<request::onlinerewardTakeOnlineReward>(takeBox);
        on<request::onlinerewardTakeLastweekReward>(takeLastWeek);
        on<request::onlinerewardSevenDayInfo>(sendLoginDays);
        on<request::onlinerewardSevenDayReward>(takeLoginDay);
        listen<LoggedIn>([](const LoggedIn& login) {
            LoginDays& days = login.role.state<LoginDays>();
            // Only the first login of a server day counts. A role that stays online past the
            // change of day gains the new day at its next login.
            if (std::exchange(days.lastDay, Calendar::serverDay()) != Calendar::serverDay()) ++days.days;
        });
        // Sets the count alone; rewards already taken stay taken.
        command("logindays N",
                [](Role& role, Arguments& line) { role.state<LoginDays>().days = line.number(0, 365); });
    }
};

PRACTICE_FEATURE(RewardHall)

} // namespace jade::practice
