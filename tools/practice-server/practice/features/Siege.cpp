#include "practice/features/Siege.h"

#include "module/castellanWorship/WorshipTables.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/shobak/SiegeTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Levels.h"
#include "practice/features/People.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"
#include "utils/LocalTime.h"

namespace jade::practice {
namespace {

/// The strongest of the made-up guilds, which wins every siege here.
constexpr auto victor = "月牙泉";
constexpr int siegeHour = 20, siegeEndHour = 21;
constexpr int applied = 2, over = 3, open = 1;
constexpr int freeWorships = 1;
constexpr std::int64_t freeWorshipExp = 18'800'000;

/// The figure of a leader: the pictures of the armour, the weapon and the wings, and the pieces they show.
struct Outfit {
    std::int64_t bodyId, weaponId;
    const char* wingId;
    const char* body;
    const char* weapon;
};

/// By class, for a man; a woman's armour has the next picture.
constexpr Outfit outfits[] = {
    {10001, 40004, "30003", "equip_1_6_82", "equip_1_1_82"},
    {20003, 40005, "30002", "equip_2_6_105", "equip_2_1_105"},
    {30015, 40006, "", "equip_3_6_80", ""},
};

struct Worships {
    int freeLeft = freeWorships;
    int goldLeft = 2; ///< One a row of the gold worships.
};

Worships fresh() {
    return {freeWorships, static_cast<int>(excel::goldWorship.size())};
}

/// The siege that an application made now joins: today's at eight in the evening, as the application is for
/// the same day, or tomorrow's once today's is over; before the first, the first.
std::int64_t siegeTime() {
    const LocalTime now = LocalTime::of(Calendar::now());
    LocalTime day = now.startOfDay();
    if (Calendar::serverDay() < Siege::firstDay())
        day.day += Siege::firstDay() - Calendar::serverDay();
    else if (now.hour >= siegeEndHour)
        day.day += 1;
    day.hour = siegeHour;
    return day.toUnix();
}

/// An application is for the day's siege, so there is none to make before the first.
void requireSiegeDays() {
    require(Calendar::serverDay() >= Siege::firstDay(),
            fmt::format("开服第{}天开启攻城申请", Siege::firstDay()));
}

std::string applicantOf(const Role& role) {
    return role.guildName.empty() ? role.name + "的战队" : role.guildName;
}

void sendWorships(Role& role, bool hasWorshipped) {
    const Worships& left = role.state<Worships>();
    role.send(server::worshipUpdateInfo{
        .freeNum = left.freeLeft, .goldNum = left.goldLeft, .worship = hasWorshipped ? 1 : 0});
}

} // namespace

Siege::Siege() {
    on<request::sbkQueryLord>(&Siege::sendLord);
    on<request::sbkQueryApply>(&Siege::sendApplication);
    on<request::sbkQueryApplyDetail>(&Siege::sendAttackers);
    on<request::sbkApply>(&Siege::apply);
    on<request::sbkQueryPrize>([](Role& role) { role.send(server::sbkQueryPrize{.hasGet = {0, 0, 0}}); });
    on<request::worshipUpdateInfo>([](Role& role) { sendWorships(role, false); });
    on<request::worshipWorship>(&Siege::worship);
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) role->state<Worships>() = fresh();
    });
    command("siege GUILD", [this](Role&, Arguments& line) { applicants_.push_back(line.word()); });
}

int Siege::firstDay() {
    return std::max(1, excel::ActivityMgr.at("hcz")->server_day);
}

std::string Siege::lord() {
    const int day = Calendar::serverDay();
    const bool isFought =
        day > firstDay() || (day == firstDay() && LocalTime::of(Calendar::now()).hour >= siegeEndHour);
    return isFought ? victor : "";
}

std::vector<std::string> Siege::attackers() const {
    std::vector<std::string> guilds = applicants_;
    std::erase(guilds, lord());
    return guilds;
}

void Siege::sendLord(Role& role) const {
    const std::string guild = lord();
    server::sbkQueryLord reply{.timeBegin = siegeTime(), .guildName = guild};
    for (Role* member : People::regulars()) {
        if (guild.empty() || member->guildName != guild || reply.list.size() == 3) continue;
        const Outfit& look = outfits[(member->job - 1) % 3];
        reply.list.push_back({.name = member->name,
                              .job = member->job,
                              .sex = member->sex,
                              .bodyId = look.bodyId + (member->sex == 2 ? 1 : 0),
                              .weaponId = look.weaponId,
                              .wingId = look.wingId,
                              .bodyConfigId = look.body,
                              .weaponConfigId = look.weapon});
    }
    role.send(reply);
}

void Siege::sendApplication(Role& role) const {
    requireSiegeDays();
    const std::int64_t now = Calendar::now();
    const bool hasApplied = std::ranges::count(applicants_, applicantOf(role)) > 0;
    const int state = hasApplied ? applied : LocalTime::of(now).hour >= siegeEndHour ? over : open;
    role.send(
        server::sbkQueryApply{.timeStampCur = now, .list = {{.timeStamp = siegeTime(), .state = state}}});
}

void Siege::sendAttackers(Role& role) const {
    role.send(server::sbkQueryApplyDetail{
        .timeStampCur = Calendar::now(), .list = {{.timeStamp = siegeTime(), .guildNameList = attackers()}}});
}

void Siege::apply(Role& role) {
    requireSiegeDays();
    require(std::ranges::count(applicants_, applicantOf(role)) == 0, "已经申请过了");
    require(LocalTime::of(Calendar::now()).hour < siegeEndHour, "今日申请已结束");
    const auto cost = excel::sbkCost.at(1);
    Wallet::charge(role, {{cost->itemId, cost->cnt, "攻城令不足"}});
    applicants_.push_back(applicantOf(role));
    sendApplication(role);
}

void Siege::worship(Role& role, const request::worshipWorship& request) {
    require(role.level >= Define::worshipOpenLv(), "等级不足");
    require(!lord().empty(), "首次攻城之后才有城主");
    Worships& left = role.state<Worships>();
    if (request.wtype == 1) {
        require(left.freeLeft > 0, "今日已用完免费膜拜次数");
        --left.freeLeft;
        Levels::gainExp(role, freeWorshipExp);
        return sendWorships(role, false);
    }
    require(left.goldLeft > 0, "今日已用完元宝膜拜次数");
    const auto row = excel::goldWorship.at(static_cast<int>(excel::goldWorship.size()) + 1 - left.goldLeft);
    Wallet::pay(role, Currency::Gold, row->num);
    --left.goldLeft;
    Levels::gainExp(role, row->exp);
    sendWorships(role, true);
}

PRACTICE_FEATURE(Siege)

} // namespace jade::practice
