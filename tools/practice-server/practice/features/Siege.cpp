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

constexpr auto lordGuild = "月牙泉";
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

} // namespace

/// The castle siege, between guilds of made-up players, and the worship of its lord.
class Siege : public Feature<Siege> {
public:
    Siege() {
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
        command("siege GUILD", [this](Role&, Arguments& line) { attackers_.push_back(line.word()); });
    }

private:
    static Worships fresh() { return {freeWorships, static_cast<int>(excel::goldWorship.size())}; }

    /// The server day of the first siege, as the calendar's row of the siege has it.
    static int firstDay() { return std::max(1, excel::ActivityMgr.at("hcz")->server_day); }

    /// The siege that an application made now joins: today's at eight in the evening, as the application
    /// is for the same day, or tomorrow's once today's is over; before the first, the first.
    static std::int64_t siegeTime() {
        const LocalTime now = LocalTime::of(Calendar::now());
        LocalTime day = now.startOfDay();
        if (Calendar::serverDay() < firstDay())
            day.day += firstDay() - Calendar::serverDay();
        else if (now.hour >= siegeEndHour)
            day.day += 1;
        day.hour = siegeHour;
        return day.toUnix();
    }
    /// An application is for the day's siege, so there is none to make before the first.
    static void requireSiegeDays() {
        require(Calendar::serverDay() >= firstDay(), fmt::format("开服第{}天开启攻城申请", firstDay()));
    }

    void sendLord(Role& role) const {
        server::sbkQueryLord reply{.timeBegin = siegeTime(), .guildName = lordGuild};
        for (Role* member : People::regulars()) {
            if (member->guildName != lordGuild || reply.list.size() == 3) continue;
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

    static std::string applicantOf(const Role& role) {
        return role.guildName.empty() ? role.name + "的战队" : role.guildName;
    }

    void sendApplication(Role& role) const {
        requireSiegeDays();
        const std::int64_t now = Calendar::now();
        const bool hasApplied = std::ranges::count(attackers_, applicantOf(role)) > 0;
        const int state = hasApplied ? applied : LocalTime::of(now).hour >= siegeEndHour ? over : open;
        role.send(
            server::sbkQueryApply{.timeStampCur = now, .list = {{.timeStamp = siegeTime(), .state = state}}});
    }

    void sendAttackers(Role& role) const {
        role.send(
            server::sbkQueryApplyDetail{.timeStampCur = Calendar::now(),
                                        .list = {{.timeStamp = siegeTime(), .guildNameList = attackers_}}});
    }

    void apply(Role& role) {
        requireSiegeDays();
        require(std::ranges::count(attackers_, applicantOf(role)) == 0, "已经申请过了");
        require(LocalTime::of(Calendar::now()).hour < siegeEndHour, "今日申请已结束");
        const auto cost = excel::sbkCost.at(1);
        Wallet::charge(role, {{cost->itemId, cost->cnt, "攻城令不足"}});
        attackers_.push_back(applicantOf(role));
        sendApplication(role);
    }

    static void sendWorships(Role& role, bool hasWorshipped) {
        const Worships& left = role.state<Worships>();
        role.send(server::worshipUpdateInfo{
            .freeNum = left.freeLeft, .goldNum = left.goldLeft, .worship = hasWorshipped ? 1 : 0});
    }

    void worship(Role& role, const request::worshipWorship& request) {
        require(role.level >= Define::worshipOpenLv(), "等级不足");
        Worships& left = role.state<Worships>();
        if (request.wtype == 1) {
            require(left.freeLeft > 0, "今日已用完免费膜拜次数");
            --left.freeLeft;
            Levels::gainExp(role, freeWorshipExp);
            return sendWorships(role, false);
        }
        require(left.goldLeft > 0, "今日已用完元宝膜拜次数");
        const auto row =
            excel::goldWorship.at(static_cast<int>(excel::goldWorship.size()) + 1 - left.goldLeft);
        Wallet::pay(role, Currency::Gold, row->num);
        --left.goldLeft;
        Levels::gainExp(role, row->exp);
        sendWorships(role, true);
    }

    std::vector<std::string> attackers_{"玉门镖局", "听雨楼", "烈火堂"};
};

PRACTICE_FEATURE(Siege)

} // namespace jade::practice
