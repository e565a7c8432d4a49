// Guilds: twenty of them, two holding the regulars, the rest run by made-up members who never log in, and
// who let in whoever applies. A guild's leaders approve, appoint and expel; members donate money and items,
// send red packets, call each other together, and meet the guild's boss and its bonfire on maps of their own.
// Every member has the bonus of the guild's level in his attributes.

#include "practice/guilds/Guilds.h"

#include "engine/core/Utf8.h"
#include "module/guild/GuildTables.h"
#include "module/login/NameTables.h"
#include "practice/Server.h"
#include "practice/features/Attributes.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

using namespace guilds;

// Money given per point of a member's donate: 50,000 make 5 points.
constexpr std::int64_t donationUnit = 10000;

/// Made-up guilds: name, level, funds, the leader's name and level, and how many members follow.
struct MadeUpGuild {
    const char* name;
    int level;
    std::int64_t funds;
    const char* leader;
    // The leader is not among the followers: 28 of them make a guild of 29.
    int leaderLv, followers;
};

// Seeded in this order behind the regulars' two guilds, which sets the numbers in the members'
// ids. The guildinvite command takes its invitations from the first three.
constexpr MadeUpGuild madeUp[] = {
    {"龙城义盟", 3, 26'000'000, "傲视群雄", 99, 28}, {"听雨楼", 2, 12'000'000, "烟雨江南", 88, 21},
    {"烈火堂", 2, 11'000'000, "火麒麟", 91, 21},     {"敦煌画院", 1, 3'000'000, "飞天", 72, 9},
    {"阳关驿", 1, 1'500'000, "折柳", 68, 6},         {"玄武营", 2, 14'000'000, "北风烈", 95, 30},
    {"丝路商会", 1, 8'800'000, "驼铃", 80, 14},      {"天山剑派", 3, 30'000'000, "雪莲", 99, 25},
    {"胡杨林", 1, 500'000, "大漠胡杨", 60, 4},       {"鸣沙山庄", 1, 2'200'000, "沙鸣", 75, 9},
    {"凉州词社", 1, 900'000, "醉里挑灯", 66, 6},     {"戈壁狼", 2, 16'000'000, "孤狼", 93, 18},
    {"星宿海", 1, 4'100'000, "观星客", 79, 11},      {"雁门关", 2, 20'000'000, "雁过留声", 97, 24},
    {"祁连牧场", 1, 600'000, "追风少年", 62, 5},     {"莫高窟", 1, 7'000'000, "丹青妙手", 84, 11},
    {"嘉峪关", 2, 18'500'000, "剑指天涯", 96, 22},   {"昆仑墟", 3, 28'000'000, "昆仑雪", 99, 27},
};
/// The n-th made-up member's name, of the kind that players give themselves: a place and a word, such as
/// 青山剑客. No two of the first few hundred are alike.
std::string followerName(int number, int sex) {
    namespace name = excel::name;
    const auto& words = sex == 2 ? name::female : name::male;
    // Strides prime to the tables' lengths, so that neighbours differ in both halves.
    const auto pick = [number](const auto& table, int stride) {
        // Multiplied in 64 bits so that a large number cannot overflow. The rows count from 1,
        // hence the added 1: number 4 with stride 29 in a table of 100 rows gives 116 % 100 + 1 =
        // 17.
        const std::int64_t rows = std::ssize(table);
        return table.at(static_cast<int>(std::int64_t{number} * stride % rows + 1))->name;
    };
    return pick(name::family, 29) + pick(words, 31);
}

} // namespace

// Levels outside the range fall on the nearest row, 0 on row 1 and 5 on row 3, so callers use the
// result without a check. To learn whether a next level exists, ask the table with find, as
// levelUp does.
RowPtr<GuildLvRow> guilds::levelRow(int level) {
    return excel::guild::lv.at(std::clamp(level, 1, 3));
}

// The guilds are seeded before any listener or handler is registered, since those search guilds_.
Guilds::Guilds() {
    seed();
    listen<LoggingIn>([this](const LoggingIn& login) {
        Guild* guild = login.role.guildName.empty() ? nullptr : guildNamed(login.role.guildName);
        Member* member = guild ? guild->member(login.role.id) : nullptr;
        // The name on the role is believed only if that guild still exists and lists the role's
        // id. Otherwise it is wiped before the reply is filled, and level and office go out as 0,
        // meaning no guild.
        if (!member) login.role.guildName.clear();
        login.reply.guildName = login.role.guildName;
        login.reply.guildLv = member ? guild->level : 0;
        login.reply.guildOffice = member ? member->office : 0;
    });
    listen<Tick>([this](const Tick& tick) { onTick(tick); });
    listen<AddingAttributes>([this](const AddingAttributes& adding) {
        Guild* guild = adding.role.guildName.empty() ? nullptr : guildNamed(adding.role.guildName);
        // Needs both the name on the role and the entry among the members, so whoever changes
        // membership must finish both before calling Attributes::refresh.
        if (guild && guild->member(adding.role.id)) Attributes::grant(adding.total, *levelRow(guild->level));
    });

    on<request::guildList>([this](Role& role) {
        server::guildList reply;
        for (Guild& guild : guilds_) {
            // Relies on each guild having a leader, as the result is used without a look at end().
            // To keep that so, create makes the founder leader, appoint hands the office on in one
            // go, kick cannot hit the leader himself, and quit holds him back while others remain.
            const Member& leader = *std::ranges::find(guild.members, int(Leader), &Member::office);
            reply.list.push_back({.leaderLv = leader.lv,
                                  .guildLv = guild.level,
                                  .leaderName = leader.name,
                                  .guildName = guild.name,
                                  .memberCnt = int(guild.members.size()),
                                  .hasApply = std::ranges::count(guild.applicants, role.id) > 0});
        }
        role.send(reply);
    });
    on<request::guildApply>(&Guilds::apply);
    on<request::guildCreate>(&Guilds::create);
    on<request::guildQueryInfo>(&Guilds::sendInfo);
    on<request::guildQueryMember>(&Guilds::sendMembers);
    on<request::guildViewApply>(&Guilds::sendApplicants);
    on<request::guildAgree>(
        [this](Role& role, const request::guildAgree& request) { agree(role, request.name); });
    on<request::guildAgreeAll>([this](Role& role) {
        requireLeaders(role);
        Guild& guild = guildOf(role);
        // Walks a copy, because agree takes the applicant off the very list. Ids are turned into
        // names since agree looks people up by name.
        for (const std::string& id : std::vector(guild.applicants)) agree(role, People::withId(id).name);
    });
    on<request::guildDeny>(
        [this](Role& role, const request::guildDeny& request) { deny(role, request.name); });
    on<request::guildDenyAll>([this](Role& role) {
        requireLeaders(role);
        guildOf(role).applicants.clear();
    });
    on<request::guildAppoint>(&Guilds::appoint);
    on<request::guildKick>(&Guilds::kick);
    on<request::guildQuit>(&Guilds::quit);
    on<request::guildDonate>(&Guilds::donate);
    on<request::guildEdit>([this](Role& role, const request::guildEdit& request) {
        require(memberOf(role).office == Leader, "只有会长可以编辑公告");
        guildOf(role).notice = request.guildNotice;
        sendInfo(role);
    });
    on<request::guildSetVipAutoIn>([this](Role& role, const request::guildSetVipAutoIn& request) {
        requireLeaders(role);
        // posLv and posVip are positions in the lists of options from Define, not a level and a
        // VIP level; apply translates them.
        guildOf(role).autoAdmit = {request.isAuto, request.posLv, request.posVip};
    });
    on<request::guildInvite>(&Guilds::invite);
    on<request::guildInviteList>(&Guilds::sendInvitations);
    on<request::guildInviteAgree>(&Guilds::acceptInvitation);
    on<request::guildInviteDeny>([](Role& role) { role.state<GuildInvitations>().list.clear(); });
    on<request::guildBagQueryBag>(&Guilds::sendStore);
    on<request::guildBagDonate>(&Guilds::donateItem);
    on<request::guildBagBuy>(&Guilds::takeItem);
    on<request::guildBagQueryLog>([this](Role& role) {
        server::guildBagQueryLog reply;
        std::ranges::copy(guildOf(role).storeLog, std::back_inserter(reply.list));
        role.send(reply);
    });
    on<request::guildBagClear>([this](Role& role, const request::guildBagClear& request) {
        requireLeaders(role);
        require(excel::guild::clearBag.find(request.pos), "没有这条规则");
        guildOf(role).clearPos = request.pos;
    });
    on<request::guildRedQuery>(&Guilds::sendPackets);
    on<request::guildRedSend>([this](Role& role, const request::guildRedSend& request) {
        sendPacket(role, request.price, request.cnt, role.name);
    });
    on<request::guildRedRecv>(&Guilds::snatch);
    on<request::guildCall>(&Guilds::summon);
    on<request::guildBossQuery>([this](Role& role) {
        Guild& guild = guildOf(role);
        const bool isOn = guild.bossEnds > Calendar::now();
        // Offices count downwards in rank, so anything up to Vice means the leader or a vice. The
        // state sent is 1 when this member may call the boss, 2 while it is on, and 0 for the
        // rest.
        const bool canCall = !isOn && memberOf(role).office <= Vice;
        role.send(server::guildBossQuery{levelRow(guild.level)->bossId, canCall ? 1 : isOn ? 2 : 0});
    });
    on<request::guildBossGo>(&Guilds::goToBoss);
    on<request::guildWineQuery>([this](Role& role) {
        role.send(server::guildWineQuery{winesLeft(role), winesPerDay});
    });
    on<request::guildWineFire>(&Guilds::addFire);
    on<request::guildWineGo>(&Guilds::goToFire);
    Usables::define("wine", std::bind_front(&Guilds::drink, this));
    on<request::guildWineFlyToGen>([](Role& role) { Travel::flyToNpc(role, "npc_81", bonfireMap); });

    // Puts a regular without a guild on the list, once at most, and tells the members as if he had
    // applied.
    command("guildapply", [this](Role& role, Arguments&) {
        Guild& guild = guildOf(role);
        Role& applicant = regularWithoutGuild();
        if (std::ranges::count(guild.applicants, applicant.id) == 0) guild.applicants.push_back(applicant.id);
        tellMembers(guild, server::guildNoticeApply{});
    });
    command("guildinvite", [](Role& role, Arguments&) {
        require(role.guildName.empty(), "你已经有行会了");
        for (const MadeUpGuild& each : madeUp | std::views::take(3))
            role.state<GuildInvitations>().list.push_back({each.name, each.leader});
        role.send(server::guildNoticeInvite{});
    });
    command("guildlogin", [this](Role& role, Arguments&) {
        for (Member& member : guildOf(role).members)
            if (!roleOf(member) && member.logoutMinute != 0) return void(member.logoutMinute = 0);
    });
    command("guildlogout", [this](Role& role, Arguments&) {
        for (Member& member : guildOf(role).members)
            if (!roleOf(member) && member.logoutMinute == 0 && member.office != Leader)
                return void(member.logoutMinute = 1);
    });
    command("guilddonate [N]", [this](Role& role, Arguments& line) {
        Guild& guild = guildOf(role);
        Member& donor = madeUpMember(guild);
        // N counts points, not money: 3 adds 3 to the donor's donate and 30,000 to the funds. The
        // guild may rise from it just as from a real donation.
        const std::int64_t money = line.number(1, 429496, 10) * donationUnit;
        donor.donate += money / donationUnit;
        guild.funds += money;
        levelUp(guild);
    });
    command("guildpacket", [this](Role& role, Arguments&) {
        Guild& guild = guildOf(role);
        // Sent under another member's name, where guildRedSend uses the role's own.
        sendPacket(role, 5000, 10, madeUpMember(guild).name);
    });
    command("guildkill", [this](Role& role, Arguments&) {
        Guild& guild = guildOf(role);
        guild.bossKilled = true;
        // The time left is held at 0 once bossEnds has passed, so no negative time goes out.
        tellMembers(guild, server::guildBossFubenInfo{
                               1, std::max<std::int64_t>(0, guild.bossEnds - Calendar::now())});
    });
}

// Answers 0 both for a role without a guild and for one whose guild no longer lists it.
int Guilds::officeOf(const Role& role) {
    Guild* guild = role.guildName.empty() ? nullptr : instance().guildNamed(role.guildName);
    const Member* member = guild ? guild->member(role.id) : nullptr;
    return member ? member->office : 0;
}

/// The regulars' two guilds, and the made-up ones.
void Guilds::seed() {
    for (const auto& [name, leader] : {std::pair{"玉门镖局", "大漠飞鹰"}, std::pair{"月牙泉", "一剑霜寒"}}) {
        Guild& guild = guilds_.emplace_back(Guild{.name = name, .level = 2, .funds = 12'345'000});
        guild.notice = fmt::format("欢迎加入{}！每晚八点行会BOSS，准时集合。", name);
        int elders = 0;
        for (Role* regular : People::regulars()) {
            if (regular->guildName != name) continue;
            // The counter moves only for those who are not the leader, so the first of them
            // becomes vice and the others elders, in the order of People::regulars.
            const int office = regular->name == std::string_view(leader) ? Leader
                               : elders++ == 0                           ? Vice
                                                                         : Elder;
            guild.members.push_back(memberFrom(*regular, office));
            // A regular of level 80 starts with 8,000 points.
            guild.members.back().donate = 100 * regular->level;
        }
    }
    // Both run on through all the made-up guilds. The followers' number picks the name, so
    // starting it anew for each guild would repeat the same names; in all it reaches 291.
    int minute = 0, followers = 0;
    for (const MadeUpGuild& each : madeUp) {
        Guild& guild =
            guilds_.emplace_back(Guild{.name = each.name, .level = each.level, .funds = each.funds});
        guild.notice = "齐心协力，共创辉煌。";
        // The guild is already in the list, so size() is its own number: the first made-up one is
        // the third guild, and its leader gets madeup-3-0. Followers add their index from 1, which
        // keeps the ids apart.
        guild.members.push_back({fmt::format("madeup-{}-0", guilds_.size()), each.leader, Leader,
                                 each.leaderLv, 1 + int(guilds_.size() % 3), 1, 0, 5000});
        for (int index = 1; index <= each.followers; ++index) {
            // The first two followers are vices and the next three elders. A guild with four
            // followers therefore has two of each and no ordinary member.
            const int office = index <= 2 ? Vice : index <= 5 ? Elder : Ordinary;
            const int sex = 1 + index % 2;
            // Levels are spread from 50 to 99: index 1 gets 57, index 8 gets 56. The minutes grow
            // by 97 a follower, and a multiple of 3 means online: 97 and 194 are kept as minutes
            // offline, 291 becomes 0, so one follower in three is online.
            guild.members.push_back({fmt::format("madeup-{}-{}", guilds_.size(), index),
                                     followerName(++followers, sex), office, 50 + (index * 7) % 50,
                                     1 + index % 3, sex, 0, index * 37,
                                     (minute += 97) % 3 == 0 ? 0 : minute});
        }
    }
}

// The common end of applying, being approved, accepting an invitation and being let in by a
// made-up leader. It checks guild and room itself, so callers need not, but it refuses rather than
// returning quietly.
void Guilds::join(Role& role, Guild& guild) {
    require(role.guildName.empty(), "对方已经有行会了");
    require(std::ssize(guild.members) < levelRow(guild.level)->memberCap, "行会人数已满");
    // Strikes the role from the lists of all guilds, this one too, so that no other guild admits
    // it later. A caller going through applicants must therefore walk a copy.
    for (Guild& each : guilds_) std::erase(each.applicants, role.id);
    guild.members.push_back(memberFrom(role, Ordinary));
    role.guildName = guild.name;
    role.state<GuildInvitations>().list.clear();
    role.send(server::guildLvChange{guild.level});
    role.send(server::guildOfficeChange{Ordinary});
    role.send(server::guildNoticeJoin{guild.name});
    // Comes after the member entry and the guild name, as the listener for AddingAttributes gives
    // the bonus only when it finds both.
    Attributes::refresh(role);
}

// Does not deal with a guild left empty; that is up to quit. The refresh follows the cleared name,
// so the guild's bonus drops out.
void Guilds::leave(Role& role, Guild& guild) {
    std::erase_if(guild.members, [&](const Member& member) { return member.id == role.id; });
    role.guildName.clear();
    Attributes::refresh(role);
}

void Guilds::sendInfo(Role& role) {
    Guild& guild = guildOf(role);
    const Member& member = memberOf(role);
    role.send(server::guildQueryInfo{member.office, member.donate, guild.notice, guild.level, guild.funds,
                                     guild.name, int(guild.members.size())});
}

void Guilds::sendMembers(Role& role) {
    Guild& guild = guildOf(role);
    server::guildQueryMember reply{.setVipAutoIn = guild.autoAdmit};
    for (const Member& member : guild.members) {
        const Role* real = roleOf(member);
        // The stored level, class and sex are those written when the member was added, so a real
        // role's present ones go first; made-up members have just the stored ones.
        reply.list.push_back({member.id, member.name, member.office, real ? real->level : member.lv,
                              real ? real->job : member.job, member.donate,
                              isOnline(member) ? 0 : std::max<std::int64_t>(member.logoutMinute, 1),
                              real ? real->sex : member.sex});
    }
    role.send(reply);
}

void Guilds::sendApplicants(Role& role) {
    requireLeaders(role);
    server::guildViewApply reply;
    for (const std::string& id : guildOf(role).applicants) {
        const Role& applicant = People::withId(id);
        reply.list.push_back({applicant.id, applicant.name, applicant.level, applicant.job});
    }
    role.send(reply);
}

void Guilds::sendInvitations(Role& role) {
    role.send(server::guildInviteList{role.state<GuildInvitations>().list});
}

/// A complete level rises once the members fit the next level's smaller cap.
void Guilds::levelUp(Guild& guild) {
    const auto row = levelRow(guild.level);
    // An expCap of 0 means there is nothing further to reach. The funds are a threshold and are
    // not spent by the rise.
    if (row->expCap == 0 || guild.funds < row->expCap) return;
    const auto next = excel::guild::lv.find(guild.level + 1);
    // With 35 members and a next cap of 30 the guild stays where it is. Nothing retries when
    // members leave: the check runs again at the next donation.
    if (!next || std::ssize(guild.members) > next->memberCap) return;
    ++guild.level;
    tellMembers(guild, server::guildLvChange{guild.level});
    // The bonus depends on the guild's level, so members with a role behind them are recalculated;
    // made-up ones have no attributes to refresh.
    for (const Member& member : guild.members)
        if (Role* role = roleOf(member)) Attributes::refresh(*role);
}

void Guilds::apply(Role& role, const request::guildApply& request) {
    require(role.guildName.empty(), "你已经有行会了");
    Guild* guild = guildNamed(request.guildName);
    require(guild, "行会不存在");
    const auto& admit = guild->autoAdmit;
    const auto levels = Define::audoEnterGuildLv(), vips = Define::audoEnterGuildVip();
    const auto threshold = [](const std::vector<int>& options, int position) {
        // Positions count from 1 and are held within the list, which must not be empty. With the
        // options 40, 60 and 80, position 2 gives 60, while 0 gives 40 and 9 gives 80.
        return options.at(std::size_t(std::clamp(position, 1, int(options.size())) - 1));
    };
    // Both thresholds have to be met; falling short of one sends the role down the ordinary way,
    // onto the list.
    if (admit.isAuto == 1 && role.level >= threshold(levels, admit.posLv) &&
        role.vipLv >= threshold(vips, admit.posVip))
        return join(role, *guild);
    // Applying twice leaves one entry, though the answer and the notice go out again.
    if (std::ranges::count(guild->applicants, role.id) == 0) guild->applicants.push_back(role.id);
    role.send(server::guildApply{guild->name});
    for (const Member& member : guild->members)
        if (Role* leader = roleOf(member); leader && member.office <= Vice)
            leader->send(server::guildNoticeApply{});
}

void Guilds::create(Role& role, const request::guildCreate& request) {
    require(role.guildName.empty(), "你已经有行会了");
    // Roles keep their guild by name and guildNamed finds it by that, so two guilds must not share
    // one.
    require(!guildNamed(request.guildName), "行会名称已被使用");
    // Counts characters, not bytes: a name of three Chinese characters takes nine bytes in UTF-8
    // and is just long enough.
    const std::size_t length = unicode::characterCount(request.guildName);
    require(length >= 3 && length <= 7, "行会名称长度不符");
    // The refusals all stand before this call, so nobody is charged for a name that is taken or
    // too long. The founding itself is the callback handed to payFor.
    Wallet::payFor(role, Currency::Gold, Define::guildCreateGold(), [&] {
        Guild& guild = guilds_.emplace_back(Guild{.name = request.guildName});
        guild.members.push_back(memberFrom(role, Leader));
        // The founder's open applications are withdrawn, as in join, so that no guild admits
        // someone who now has one.
        for (Guild& each : guilds_) std::erase(each.applicants, role.id);
        role.guildName = guild.name;
        role.send(server::guildCreateSuccess{guild.name});
        Attributes::refresh(role);
    });
}

void Guilds::agree(Role& role, const std::string& name) {
    requireLeaders(role);
    Guild& guild = guildOf(role);
    Role& applicant = People::named(name);
    require(std::ranges::count(guild.applicants, applicant.id) > 0, "对方没有申请");
    std::erase(guild.applicants, applicant.id);
    // Someone who has found a guild meanwhile is dropped from the list without a word. Going on to
    // join would end in a refusal, and guildAgreeAll calls this for one applicant after another.
    if (!applicant.guildName.empty()) return;
    join(applicant, guild);
}

void Guilds::deny(Role& role, const std::string& name) {
    requireLeaders(role);
    // Denying someone who is not on the list changes nothing.
    std::erase(guildOf(role).applicants, People::named(name).id);
}

void Guilds::appoint(Role& role, const request::guildAppoint& request) {
    require(memberOf(role).office == Leader, "只有会长可以任命");
    Guild& guild = guildOf(role);
    Member* target = guild.memberNamed(request.name);
    // The leader cannot name himself, so the office can pass only to somebody else and the guild
    // is not left without a leader.
    require(target && target->id != role.id, "对方不是行会成员");
    require(request.guildOffice >= Leader && request.guildOffice <= Ordinary, "没有这个职位");
    const auto seats = excel::guild::office.at(request.guildOffice)->cap;
    // Only vices and elders are limited by the number of seats. The leader's seat is still held by
    // the one handing it over, so counting it would block each handover.
    require(request.guildOffice == Ordinary || request.guildOffice == Leader ||
                std::ranges::count(guild.members, request.guildOffice, &Member::office) < seats,
            "该职位已满");
    // The old leader steps down to ordinary member, not to vice, and learns of it before the new
    // one does.
    if (request.guildOffice == Leader) {
        memberOf(role).office = Ordinary;
        role.send(server::guildOfficeChange{Ordinary});
    }
    target->office = request.guildOffice;
    if (Role* appointed = roleOf(*target)) appointed->send(server::guildOfficeChange{target->office});
    sendMembers(role);
}

void Guilds::kick(Role& role, const request::guildKick& request) {
    require(memberOf(role).office == Leader, "只有会长可以请离成员");
    Guild& guild = guildOf(role);
    Member* target = guild.memberNamed(request.name);
    require(target && target->id != role.id, "对方不是行会成员");
    // Looked up before the erasure, since target points into the list of members and is no longer
    // valid afterwards.
    Role* kicked = roleOf(*target);
    std::erase_if(guild.members, [&](const Member& member) { return member.name == request.name; });
    // A made-up member has no role, so taking him off the list is all there is to do. For a real
    // one the name is cleared before the refresh, which takes the bonus away.
    if (!kicked) return;
    kicked->guildName.clear();
    kicked->send(server::guildNoticeKick{});
    Attributes::refresh(*kicked);
}

void Guilds::quit(Role& role) {
    Guild& guild = guildOf(role);
    // The leader may go only as the last member; otherwise he must first pass the office on
    // through appoint.
    require(memberOf(role).office != Leader || guild.members.size() == 1, "会长请先转让会长职位");
    leave(role, guild);
    // Found by address, because leave has already cleared the name on the role. The reference
    // guild must not be used after this line.
    if (guild.members.empty()) std::erase_if(guilds_, [&](const Guild& each) { return &each == &guild; });
    role.send(server::guildNoticeQuit{});
}

void Guilds::donate(Role& role, const request::guildDonate& request) {
    // Whole units only, so that no money goes without its points: 30,000 gives 3, while 15,000 and
    // 0 are refused.
    require(request.money >= donationUnit && request.money % donationUnit == 0, "请输入正确捐献数量");
    Guild& guild = guildOf(role);
    Wallet::pay(role, Currency::Money, request.money);
    memberOf(role).donate += request.money / donationUnit;
    guild.funds += request.money;
    // After the funds have grown and before sendInfo, so that the answer shows the level the
    // donation may have brought.
    levelUp(guild);
    sendInfo(role);
}

void Guilds::invite(Role& role, const request::guildInvite& request) {
    requireLeaders(role);
    Guild& guild = guildOf(role);
    Role& target = People::named(request.playerName);
    require(target.guildName.empty(), "对方已经有行会了");
    // Regulars have nobody to answer for them and join at once; join still checks the room. Others
    // get an entry in their list and decide themselves.
    if (People::isRegular(target)) return join(target, guild);
    auto& list = target.state<GuildInvitations>().list;
    // A new invitation replaces the earlier one from the same person, so repeating it does not
    // fill the list. The key is the inviter, so two leaders of one guild leave two entries.
    std::erase_if(list, [&](const auto& entry) { return entry.inviteName == role.name; });
    list.push_back({guild.name, role.name});
    target.send(server::guildNoticeInvite{});
}

void Guilds::acceptInvitation(Role& role, const request::guildInviteAgree& request) {
    auto& list = role.state<GuildInvitations>().list;
    require(
        std::ranges::count(list, request.guildName, &server::guildInviteList::InviteListEntry::guildName) > 0,
        "邀请已失效");
    Guild* guild = guildNamed(request.guildName);
    // The guild may have been dissolved since the invitation was sent. Room and membership are
    // left to join, which also empties the whole list of invitations.
    require(guild, "行会不存在");
    join(role, *guild);
}

/// Every five seconds those on the two maps hear how it goes; the bonfire gives experience.
void Guilds::onTick(const Tick& tick) {
    // At 10 ticks a second, for example, this lets through the ticks 0, 50, 100 and so on.
    if (tick.number % (5 * Server::ticksPerSecond) != 0) return;
    const std::int64_t now = Calendar::now();
    // Admissions are finished for all guilds before the gatherings are told, and now is read once
    // so that they all go by the same time.
    for (Guild& guild : guilds_) admitApplicants(guild);
    for (const Guild& guild : guilds_) tellGatherings(guild, now);
}

/// The leader of a made-up guild is only a name, and lets in whoever applies and is online, so that a player
/// can join a guild as well as found one.
void Guilds::admitApplicants(Guild& guild) {
    const auto leader = std::ranges::find(guild.members, int(Leader), &Member::office);
    // A leader with a role behind him decides for himself through agree, so his applicants are
    // left alone.
    if (leader == guild.members.end() || roleOf(*leader)) return;
    const std::vector<Role*> roles = People::all();
    // A copy, because join erases the role from applicants while this loop runs.
    for (const std::string& id : std::vector(guild.applicants)) {
        const auto applicant = std::ranges::find(roles, id, &Role::id);
        // Whoever is passed over stays on the list and is tried again five seconds later, for
        // instance after logging in. The room is measured anew for each applicant, as every join
        // takes a place.
        if (applicant == roles.end() || !(*applicant)->isOnline() || !(*applicant)->guildName.empty() ||
            std::ssize(guild.members) >= levelRow(guild.level)->memberCap)
            continue;
        join(**applicant, guild);
    }
}

// Gives the first member who is made up or a regular, never a player, so the test commands act for
// somebody else. In a made-up guild that is the leader, who was added first.
Member& Guilds::madeUpMember(Guild& guild) {
    for (Member& member : guild.members)
        if (!roleOf(member) || People::isRegular(*roleOf(member))) return member;
    refuse("行会里没有其他成员");
}

// Takes the first free regular in the list; once all of them have a guild, the command is refused.
Role& Guilds::regularWithoutGuild() {
    for (Role* role : People::regulars())
        if (role->guildName.empty()) return *role;
    refuse("没有可以申请的人");
}

PRACTICE_FEATURE(Guilds)

} // namespace jade::practice
