// The reward hall: the daily sign-in of a thirty-day card, and one gift code that works once for each role.

#include "module/rewardHall/SignInTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

constexpr std::string_view giftCode = "JADEGATE2026";
constexpr std::int64_t giftCodeGold = 888;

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
    }
};

PRACTICE_FEATURE(RewardHall)

} // namespace jade::practice
