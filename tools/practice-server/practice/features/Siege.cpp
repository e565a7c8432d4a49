/*
 * Holds a siege of the castle every evening from firstDay() on, between made-up guilds and the
 * guilds or lone roles that applied. Time is driven by keepTime(), which settles a finished siege
 * and starts one that is due; the event second calls it, and so do the methods that need the
 * present lord. During a siege, watchThePalace() decides who holds the palace from who is present,
 * and storm() lets the made-up guilds take it when nobody defends. The last holder becomes lord_,
 * and reward() pays the winners and picks the role that is lord.
 */
#include "practice/features/Siege.h"

#include "module/castellanWorship/WorshipTables.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/fashion/FashionTables.h"
#include "module/shobak/SiegeTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Calendar.h"
#include "practice/features/Chat.h"
#include "practice/features/Equipment.h"
#include "practice/features/Fashion.h"
#include "practice/features/Levels.h"
#include "practice/features/Mail.h"
#include "practice/features/People.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Titles.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/guilds/Guilds.h"
#include "practice/world/Player.h"
#include "practice/world/WorldNotices.h"
#include "utils/DefineTables.h"
#include "utils/LocalTime.h"

#include <charconv>
#include <set>

namespace jade::practice {
namespace {

/// The made-up guilds, which apply for every siege; the strongest comes first and storms the palace last.
constexpr std::array<std::string_view, 4> madeUpGuilds{"月牙泉", "玉门镖局", "听雨楼", "烈火堂"};
/// When, in minutes into the siege, each made-up guild storms the palace, weakest first.
constexpr std::array<std::pair<int, std::string_view>, 4> assaults{
    {{5, "玉门镖局"}, {15, "听雨楼"}, {25, "烈火堂"}, {40, "月牙泉"}}};
// Whole hours of local time. keepTime starts a siege only while the hour equals siegeHour, so it
// must last exactly one hour for the present checks to fit.
constexpr int siegeHour = 20, siegeEndHour = 21;
// The states of an application in the reply to sbkQueryApply.
constexpr int applied = 2, open = 1;
constexpr int freeWorships = 1;
constexpr std::int64_t freeWorshipExp = 18'800'000;
constexpr Constant<int> castleMap{"sbk"}, palaceMap{"sbkPalace"};
constexpr Constant<std::string> lordWeapon{"sbkLordWeaponId"};
/// What goes before the name of the guild that holds the castle, over its members' heads.
constexpr std::string_view royalMark = "[皇族]";
/// The rows of the siege's awards for the lord and for the other members of his guild.
constexpr int lordsAward = 2, membersAward = 3;
constexpr std::string_view lordsTitle = "chenghao_16";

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

// Kept in each role's state; DayBegan replaces it with fresh().
struct Worships {
    int freeLeft = freeWorships;
    int goldLeft = 2; ///< One a row of the gold worships.
};

Worships fresh() {
    return {freeWorships, static_cast<int>(excel::goldWorship.size())};
}

int hourNow() {
    return LocalTime::of(Calendar::now()).hour;
}

/// Eight in the evening of that server day.
std::int64_t siegeTime(int day) {
    // Moves from today by the difference in server days: on server day 5, siegeTime(7) is 20:00
    // two days from now, and siegeTime(4) is 20:00 yesterday.
    LocalTime at = LocalTime::of(Calendar::now()).startOfDay();
    at.day += day - Calendar::serverDay();
    at.hour = siegeHour;
    return at.toUnix();
}

/// The siege that the window shows: the one under way, or else the next; before the first, the first.
int shownSiege() {
    if (Calendar::serverDay() < Siege::firstDay()) return Siege::firstDay();
    return Calendar::serverDay() + (hourNow() >= siegeEndHour ? 1 : 0);
}

/// The siege that an application made now is for: today's until it begins, and from then on tomorrow's.
int nextSiege() {
    // Differs from shownSiege() during the siege hour: at 20:30 on server day 5, an application is
    // for day 6 while the window still shows day 5. From 21:00 both give 6.
    if (Calendar::serverDay() < Siege::firstDay()) return Siege::firstDay();
    return Calendar::serverDay() + (hourNow() >= siegeHour ? 1 : 0);
}

/// The last server day whose siege is over, or 0 for none.
int lastSiegeOver() {
    const int today = Calendar::serverDay();
    // With the first siege on day 3, this is 0 until 21:00 of day 3 and 3 from then until 21:00 of
    // day 4.
    const int day = hourNow() >= siegeEndHour ? today : today - 1;
    return day >= Siege::firstDay() ? day : 0;
}

/// Applications open on the day of the first siege.
void requireSiegeDays() {
    require(Calendar::serverDay() >= Siege::firstDay(),
            fmt::format("开服第{}天开启攻城申请", Siege::firstDay()));
}

// A role without a guild takes part under a name made from its own. The result is never empty, so
// it cannot match the empty name that stands for no lord.
std::string applicantOf(const Role& role) {
    return role.guildName.empty() ? role.name + "的战队" : role.guildName;
}

RewardList awardOf(int row) {
    RewardList gifts;
    for (const SbkPrizeRow::Award& award : excel::ShobakAward.at(row)->award)
        gifts.push_back({.itemId = award.id, .cnt = award.cnt, .bind = award.bind == 1});
    return gifts;
}

void sendWorships(Role& role, bool hasWorshipped) {
    const Worships& left = role.state<Worships>();
    role.send(server::worshipUpdateInfo{
        .freeNum = left.freeLeft, .goldNum = left.goldLeft, .worship = hasWorshipped ? 1 : 0});
}

} // namespace

// The handlers for dressing, titles and maps only read the state that keepTime() and reward()
// maintain.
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
    // keepTime() goes first because it may end the siege and set fightingOn_ to 0, after which
    // there is no palace to watch.
    listen<EventSecond>([this](const EventSecond&) {
        keepTime();
        if (fightingOn_ != 0) watchThePalace();
    });
    listen<Dressing>([this](const Dressing& dressing) {
        // The test for an empty name matters before the first lord: lord_ is empty then and would
        // match roles without a guild.
        if (!dressing.look.guildName.empty() && dressing.look.guildName == lord_)
            dressing.look.guildName = std::string(royalMark) + lord_;
    });
    // The lord's title is his for as long as he is the lord.
    listen<CountingTitles>([this](const CountingTitles& counting) {
        if (lordRole_.get() == &counting.role) counting.held.insert(std::string(lordsTitle));
    });
    // Whoever comes to the castle or the palace during a siege hears who holds the palace.
    listen<EnteredMap>([this](const EnteredMap& entry) {
        if (fightingOn_ != 0 && !holder_.empty() &&
            (entry.mapId == castleMap() || entry.mapId == palaceMap()))
            tellHolder(&entry.role);
    });
    command("siege GUILD",
            [this](Role&, Arguments& line) { applications_[nextSiege()].push_back(line.word()); });
}

int Siege::firstDay() {
    return std::max(1, excel::ActivityMgr.at("hcz")->server_day);
}

// Brings the state up to date first, so a siege that has ended since the last event second already
// counts.
std::string Siege::lord() {
    instance().keepTime();
    return instance().lord_;
}

// Settles before it starts, so the new siege begins with the right defender. foughtUpTo_ keeps a
// siege from being rewarded twice. After a gap of several days, only the latest finished siege is
// settled.
void Siege::keepTime() {
    if (const int over = lastSiegeOver(); over > foughtUpTo_) {
        // A siege that nobody watched was fought by the made-up guilds alone, and the strongest won it.
        const bool isWatched = fightingOn_ == over;
        // Carries out the assaults that fell due since the last look, up to 21:00. This has to
        // come before lord_ and fightingOn_ change, as storm() reads both.
        if (isWatched) storm(presentInThePalace(), siegeTime(over) + (siegeEndHour - siegeHour) * 3600);
        lord_ = isWatched ? holder_ : std::string(madeUpGuilds.front());
        if (isWatched && !lord_.empty()) Chat::announce("sbkWin", lord_);
        reward(lord_);
        foughtUpTo_ = over;
        fightingOn_ = 0;
        holder_.clear();
    }
    const int today = Calendar::serverDay();
    // fightingOn_ stops a second start within the hour, and foughtUpTo_ stops one for a day
    // already settled.
    if (today >= firstDay() && hourNow() == siegeHour && fightingOn_ != today && foughtUpTo_ < today) {
        fightingOn_ = today;
        holder_ = lord_; // The lord's guild defends the palace from the start.
        heldSince_ = siegeTime(today);
        assaults_ = 0;
        if (lord_.empty())
            Chat::announce("sbkBeginFirst", "", "{}");
        else
            Chat::announce("sbkBegin", lord_, "{}");
    }
}

bool Siege::isInTheSiege(const std::string& guild) const {
    // The lord is tested apart because attackersOn() leaves it out.
    return guild == lord_ || std::ranges::count(attackersOn(fightingOn_), guild) > 0;
}

// Names of sides, not of roles: several members of one guild count once, and the dead or those who
// did not apply do not count at all.
std::set<std::string> Siege::presentInThePalace() const {
    std::set<std::string> present;
    for (Role* role : TimedEvents::on(palaceMap()))
        if (World::playerOf(*role).isAlive() && isInTheSiege(applicantOf(*role)))
            present.insert(applicantOf(*role));
    return present;
}

void Siege::watchThePalace() {
    const std::set<std::string> present = presentInThePalace();
    // The palace changes hands only when one side stands there alone. With two or more sides
    // present it is contested and the holder keeps it; an empty palace is left to storm().
    if (present.size() == 1 && *present.begin() != holder_) occupy(*present.begin(), Calendar::now());
    storm(present, Calendar::now());
}

void Siege::storm(const std::set<std::string>& present, std::int64_t until) {
    const std::int64_t began = siegeTime(fightingOn_);
    // Goes through all the assaults due by then, so a late call catches up. Each is used up even
    // when defenders repel it, and it is not tried again later.
    for (; assaults_ < assaults.size() && until >= began + assaults[assaults_].first * 60; ++assaults_) {
        const std::string guild(assaults[assaults_].second);
        // The assault counts from its planned minute, not from when it was noticed: the one of
        // minute 15 seen at 20:17 holds since 20:15. If the holder came in at 20:16, that time is
        // used, so heldSince_ does not run backwards.
        if (present.empty() && isInTheSiege(guild) && guild != holder_)
            occupy(guild, std::max(heldSince_, began + assaults[assaults_].first * 60));
    }
}

void Siege::occupy(std::string guild, std::int64_t since) {
    holder_ = std::move(guild);
    heldSince_ = since;
    tellHolder(nullptr);
}

// Null means everyone is told; otherwise only that role gets the same notice.
void Siege::tellHolder(Role* role) const {
    std::string arguments = holder_ + "," + LocalTime::of(heldSince_).format("%H:%M");
    if (!role) return Chat::announce("sbkOccupy", std::move(arguments), "{}");
    role->send(
        server::broadcastTip{.tip_id = "sbkOccupy", .args_str = std::move(arguments), .args_tbl = "{}"});
}

void Siege::reward(const std::string& guild) {
    // A role without a guild leads its own side; in a guild only the Leader does.
    const auto leads = [&](const Role& role) {
        return !guild.empty() && applicantOf(role) == guild &&
               (role.guildName.empty() || Guilds::officeOf(role) == guilds::Leader);
    };
    // The former lord keeps the weapon if he leads the winners again. This must happen before
    // lordRole_ is cleared, which forgets whom to take it from.
    if (lordRole_ && !leads(*lordRole_)) Fashion::takeBack(*lordRole_, lordWeapon());
    lordRole_ = {};
    for (Role* role : Accounts::instance().all()) {
        // Made-up players get no mail. An empty guild matches nobody, so without a winner there is
        // no lord either.
        if (People::isRegular(*role) || applicantOf(*role) != guild) continue;
        if (!leads(*role)) {
            Mail::post(*role,
                       {.title = "攻城战胜利奖励",
                        .content = fmt::format(
                            "恭喜你所在的{}赢得攻城战，成为皇族。这是你的胜利奖励，请查收附件。", guild),
                        .gifts = awardOf(membersAward)});
            continue;
        }
        lordRole_ = role;
        Fashion::give(*role, lordWeapon());
        Mail::post(*role, {.title = "城主奖励",
                           .content = fmt::format(
                               "恭喜{}赢得攻城战，你成为沙巴克城主，获得城主专属武器{}，可在时装中穿戴。"
                               "这是你的城主奖励，请查收附件。",
                               guild, excel::ShiZhuang.at(lordWeapon())->name),
                           .gifts = awardOf(lordsAward)});
    }
    // Comes last because the lord's title is counted from lordRole_, which the loop has just set.
    Titles::settle();
}

std::vector<std::string> Siege::attackersOn(int day) const {
    std::vector<std::string> guilds(madeUpGuilds.begin(), madeUpGuilds.end());
    if (const auto found = applications_.find(day); found != applications_.end())
        guilds.insert(guilds.end(), found->second.begin(), found->second.end());
    // The lord defends and so is no attacker, even if it is a made-up guild or has applied.
    std::erase(guilds, lord_);
    return guilds;
}

/// The lord's leading members stand as its statues: its real players as they look, then its made-up ones.
void Siege::sendLord(Role& role) {
    const std::string guild = lord();
    server::sbkQueryLord reply{.timeBegin = siegeTime(shownSiege()), .guildName = guild};
    // Text that does not begin with a number leaves the id at 0.
    const auto number = [](const std::string& model) {
        std::int64_t id = 0;
        std::from_chars(model.data(), model.data() + model.size(), id);
        return id;
    };
    const auto idOf = [](Role& member, Area area) {
        const auto piece = Equipment::at(member, area);
        return piece ? piece->id : std::string();
    };
    // At most three statues are shown, and this loop and the next share that limit, so made-up
    // members only fill the places real ones leave free.
    for (Role* member : Accounts::instance().all()) {
        if (guild.empty() || People::isRegular(*member) || applicantOf(*member) != guild ||
            reply.list.size() == 3)
            continue;
        const Look& look = World::playerOf(*member).look();
        reply.list.push_back({.name = member->name,
                              .job = member->job,
                              .sex = member->sex,
                              .bodyId = number(look.body),
                              .weaponId = number(look.weapon),
                              .wingId = look.wing,
                              .bodyConfigId = idOf(*member, AREA_CLOTHING),
                              .weaponConfigId = idOf(*member, AREA_WEAPON)});
    }
    for (Role* member : People::regulars()) {
        if (guild.empty() || member->guildName != guild || reply.list.size() == 3) continue;
        // Classes count from 1, so class 1 takes the first row. A woman of that class gets body
        // picture 10001 + 1 = 10002.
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

void Siege::sendApplication(Role& role) {
    requireSiegeDays();
    const int day = nextSiege();
    const bool hasApplied = std::ranges::count(attackersOn(day), applicantOf(role)) > 0;
    role.send(
        server::sbkQueryApply{.timeStampCur = Calendar::now(),
                              .list = {{.timeStamp = siegeTime(day), .state = hasApplied ? applied : open}}});
}

void Siege::sendAttackers(Role& role) {
    // The list depends on who is lord, so a finished siege must be settled before it is read.
    keepTime();
    const int day = shownSiege();
    role.send(server::sbkQueryApplyDetail{
        .timeStampCur = Calendar::now(),
        .list = {{.timeStamp = siegeTime(day), .guildNameList = attackersOn(day)}}});
}

void Siege::apply(Role& role) {
    requireSiegeDays();
    keepTime();
    const int day = nextSiege();
    require(std::ranges::count(attackersOn(day), applicantOf(role)) == 0, "已经申请过了");
    const auto cost = excel::sbkCost.at(1);
    // Charged before the application is recorded, so a role without the item does not get onto the
    // list.
    Wallet::charge(role, {{cost->itemId, cost->cnt, "攻城令不足"}});
    applications_[day].push_back(applicantOf(role));
    sendApplication(role);
}

void Siege::worship(Role& role, const request::worshipWorship& request) {
    require(role.level >= Define::worshipOpenLv(), "等级不足");
    Worships& left = role.state<Worships>();
    // Type 1 is the free worship; any other type is paid in gold, and only that one reports
    // worship as 1.
    if (request.wtype == 1) {
        require(left.freeLeft > 0, "今日已用完免费膜拜次数");
        --left.freeLeft;
        Levels::gainExp(role, freeWorshipExp);
        return sendWorships(role, false);
    }
    require(left.goldLeft > 0, "今日已用完元宝膜拜次数");
    // Walks up the rows from 1 as the tries run out: with two rows, goldLeft 2 gives row 2 + 1 - 2
    // = 1, and goldLeft 1 gives row 2. goldLeft must therefore not exceed the number of rows.
    const auto row = excel::goldWorship.at(static_cast<int>(excel::goldWorship.size()) + 1 - left.goldLeft);
    // Paid before the try is used up, so a refused payment costs no worship.
    Wallet::pay(role, Currency::Gold, row->num);
    --left.goldLeft;
    Levels::gainExp(role, row->exp);
    sendWorships(role, true);
}

PRACTICE_FEATURE(Siege)

} // namespace jade::practice
