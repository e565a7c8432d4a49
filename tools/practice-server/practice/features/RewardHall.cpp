// The reward hall: the daily sign-in of a thirty-day card, the boxes of the day's online time with the weekly
// online gold, the login-day rewards, and one gift code that works once for each role.

#include "common/Drop.h"
#include "module/rewardHall/RewardHallTables.h"
#include "module/rewardHall/SignInTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::string_view giftCode = "JADEGATE2026";
constexpr std::int64_t giftCodeGold = 888;

/// Gold earned by each minute online, counted by week: days 1 to 7 of the server are its first week. A week
/// counts no more than its most hours.
constexpr std::int64_t goldPerMinute = 1;
constexpr int daysOfWeek = 7;
constexpr Constant<int> weekOnlineMaxHour{"weekOnlineMaxHour"};

struct Online {
    std::int64_t since = 0;  ///< Since when the role is online today, in the calendar's seconds.
    std::int64_t before = 0; ///< Seconds online today before this login.
    int day = -1;
    bool isOnline = false;
    std::int64_t earlierThisWeek = 0; ///< Seconds online on the week's days before today.
    std::int64_t lastWeek = 0;        ///< Seconds online in the week before this one.
    std::vector<int> boxesTaken;
    bool hasTakenLastWeek = false;
};

int weekOf(int serverDay) {
    return (serverDay - 1) / daysOfWeek;
}

/// A new day counts afresh: from the login when it comes later, or else from the day's beginning. The day
/// that ended counts to its week, and a new week makes the week before the last week.
void startToday(Online& online) {
    const int today = Calendar::serverDay();
    if (online.day == today) return;
    if (online.day >= 0) {
        const std::int64_t ended =
            online.before +
            (online.isOnline ? std::max<std::int64_t>(0, Calendar::dayBegan() - online.since) : 0);
        const int weeksBetween = weekOf(today) - weekOf(online.day);
        if (weeksBetween == 0) {
            online.earlierThisWeek += ended;
        } else {
            online.lastWeek = weeksBetween == 1 ? online.earlierThisWeek + ended : 0;
            online.earlierThisWeek = 0;
            online.hasTakenLastWeek = false;
        }
    }
    online.since = std::max(online.since, Calendar::dayBegan());
    online.before = 0;
    online.day = today;
    online.boxesTaken.clear();
}

std::int64_t onlineSeconds(Role& role) {
    Online& online = role.state<Online>();
    startToday(online);
    return online.before + Calendar::now() - online.since;
}

std::int64_t goldOfWeek(std::int64_t seconds) {
    return std::min<std::int64_t>(seconds, std::int64_t{weekOnlineMaxHour()} * 3600) / 60 * goldPerMinute;
}

void sendOnlineInfo(Role& role) {
    const std::int64_t seconds = onlineSeconds(role);
    const Online& online = role.state<Online>();
    server::onlinerewardOnlineInfo info{.onlinesec = seconds,
                                        .lastweekGold = goldOfWeek(online.lastWeek),
                                        .thisweekGold = goldOfWeek(online.earlierThisWeek + seconds),
                                        .lastweekTaken = online.hasTakenLastWeek ? 1 : 0};
    for (const int box : online.boxesTaken) info.takenInfo.push_back({box});
    role.send(info);
}

void takeBox(Role& role, const request::onlinerewardTakeOnlineReward& request) {
    const auto box = excel::OnlineReward.find(static_cast<int>(request.giftLv));
    require(box.get() != nullptr, "没有这个宝箱");
    require(onlineSeconds(role) >= box->sec, "在线时间不足");
    Online& online = role.state<Online>();
    require(std::ranges::find(online.boxesTaken, request.giftLv) == online.boxesTaken.end(), "已经领取过了");
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), box->gift_bag).value_or(RewardList()));
    online.boxesTaken.push_back(static_cast<int>(request.giftLv));
    sendOnlineInfo(role);
}

void takeLastWeek(Role& role) {
    onlineSeconds(role);
    Online& online = role.state<Online>();
    require(!online.hasTakenLastWeek, "已经领取过了");
    const std::int64_t gold = goldOfWeek(online.lastWeek);
    require(gold > 0, "上周没有可领取的在线元宝");
    online.hasTakenLastWeek = true;
    Wallet::earn(role, Currency::Gold, gold);
    sendOnlineInfo(role);
}

struct LoginDays {
    int days = 0;
    int lastDay = -1;
    std::vector<int> taken;
};

void sendLoginDays(Role& role) {
    const LoginDays& login = role.state<LoginDays>();
    std::vector<std::pair<int, int>> places; // Place, day.
    for (const auto& [day, row] : excel::SevenDayLogin) places.emplace_back(row->key, day);
    std::ranges::sort(places);
    server::onlinerewardSevenDayInfo info;
    for (const auto& [place, day] : places) {
        const bool isTaken = std::ranges::find(login.taken, day) != login.taken.end();
        info.takenInfo.push_back({day, isTaken ? 2 : login.days >= day ? 1 : 0});
    }
    role.send(info);
}

void takeLoginDay(Role& role, const request::onlinerewardSevenDayReward& request) {
    const auto row = excel::SevenDayLogin.find(static_cast<int>(request.index));
    require(row.get() != nullptr, "没有这一天的奖励");
    LoginDays& login = role.state<LoginDays>();
    require(login.days >= static_cast<int>(request.index), "登录天数不足");
    require(std::ranges::find(login.taken, request.index) == login.taken.end(), "已经领取过了");
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), row->gift_bag).value_or(RewardList()));
    login.taken.push_back(static_cast<int>(request.index));
    sendLoginDays(role);
}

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
    const auto day = excel::SignIn.find(card.signedDays + 1);
    require(day.get() != nullptr, "签到卡已签满");
    // Badge days give more to those of the VIP level that the badge names.
    const std::int64_t count = day->vip > 0 && role.vipLv >= day->vip ? day->num * day->multi : day->num;
    Bag::give(role, day->itemId, count);
    ++card.signedDays;
    card.lastSignDay = Calendar::serverDay();
    sendSignInfo(role);
}

void useCode(Role& role, const request::roleUseCode& request) {
    require(request.code == giftCode, "激活码无效");
    Card& card = role.state<Card>();
    require(!card.hasUsedCode, "该激活码已使用");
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
            // The count of the day runs from the login, not from the first look at it.
            Online& online = login.role.state<Online>();
            startToday(online);
            online.since = Calendar::now();
            online.isOnline = true;
            LoginDays& days = login.role.state<LoginDays>();
            if (std::exchange(days.lastDay, Calendar::serverDay()) != Calendar::serverDay()) ++days.days;
        });
        command("logindays N",
                [](Role& role, Arguments& line) { role.state<LoginDays>().days = line.number(0, 365); });
        listen<LoggedOut>([](const LoggedOut& logout) {
            Online& online = logout.role.state<Online>();
            startToday(online); // A day may have begun since the login.
            online.before += Calendar::now() - online.since;
            online.isOnline = false;
        });
        command("online SECONDS", [](Role& role, Arguments& line) {
            onlineSeconds(role);
            role.state<Online>().before =
                line.number(0, 86400) - (Calendar::now() - role.state<Online>().since);
        });
    }
};

PRACTICE_FEATURE(RewardHall)

} // namespace jade::practice
