/*
 * Keeps the teams: each role's Membership shares a Party, and the Party lists its members with the
 * leader first. Requests change the roster through enter, leave, dissolve and handOver, which send
 * no roster themselves. On each tick sendChangedTeams compares every online role's team with the
 * one last sent to it and sends what differs. Joining takes two steps: onJoinOrInvite notes the
 * asker with the one asked, and onAgree uses up that note and unites the two; a regular agrees at
 * once.
 */
#include "practice/features/Team.h"

#include "module/team/TeamModel.h"
#include "practice/features/Accounts.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Chat.h"
#include "practice/features/Invitations.h"
#include "practice/features/People.h"
#include "practice/features/World.h"
#include "practice/world/WorldNotices.h"
#include "utils/DefineTables.h"

#include <set>

namespace jade::practice {
namespace {

constexpr int widestLevel = 127, widestRebirth = 15; // What a member's record can carry.

struct Party {
    std::string id;
    std::vector<Role*> members; ///< The leader first. A role leaves before it is deleted.
    bool isStanding = false;    ///< The regulars' own, which lasts without a real player.
};

struct Membership {
    // Null without a team. Party and member point at each other, so enter, leave and dissolve
    // change both sides together.
    std::shared_ptr<Party> party;
    bool isManual = true;
    std::set<std::string> askers; ///< The ids of those who wait for this role's answer.
    // What the client was last told; the tick compares against it.
    server::teamMe lastSent;
};

std::shared_ptr<Party>& partyOf(Role& role) {
    return role.state<Membership>().party;
}

// The leader is whoever stands at the front, so reordering the members is all it takes to change
// him.
bool leads(Role& role) {
    return partyOf(role) && partyOf(role)->members.front() == &role;
}

MemberState stateOf(Role& role) {
    if (!People::isPresent(role)) return MEMBER_OFFLINE;
    // The regulars are tested first, so playerOf is asked only for the others.
    return People::isRegular(role) || World::playerOf(role).isAlive() ? MEMBER_ONLINE : MEMBER_DEAD;
}

TeamListEntry entryOf(Role& role) {
    const AttrBlock& attr = Attributes::of(role);
    return {.teamLeader = leads(role),
            .zhandouli = attr.maxHp / 2 + 10 * (attr.wugongMax + attr.mogongMax + attr.daogongMax),
            .name = role.name,
            .zhuan = std::min(role.zhuan, widestRebirth),
            .lv = std::min(role.level, widestLevel),
            .job = role.job,
            .sex = role.sex,
            .guild = role.guildName,
            .cnt = partyOf(role) ? static_cast<int>(partyOf(role)->members.size()) : 0,
            .state = stateOf(role),
            .id = role.id};
}

// Without a team the list stays empty, which is how a client learns that it has left.
server::teamMe teamOf(Role& role) {
    server::teamMe message;
    if (const auto party = partyOf(role)) {
        message.teamId = party->id;
        for (Role* member : party->members) message.list.push_back(entryOf(*member));
    }
    return message;
}

void sendTeam(Role& role) {
    // Remembers the message as it sends it, so the next tick finds no difference.
    role.send(role.state<Membership>().lastSent = teamOf(role));
}

/// Every change reaches the members this way: of the roster, and of anybody's level or state.
void sendChangedTeams() {
    for (Role* role : Accounts::instance().online())
        if (teamOf(*role) != role->state<Membership>().lastSent) sendTeam(*role);
}

// The role must not be in a team yet, as it is not taken out of an old one here. A full team
// refuses before anything has changed.
void enter(Role& role, const std::shared_ptr<Party>& party) {
    require(party->members.size() < TeamModel::maxMembers, "队伍人数已满");
    party->members.push_back(&role);
    partyOf(role) = party;
    if (!People::isRegular(role)) tell(JoinedTeam{role});
}

void dissolve(Party& party) {
    // The roster is moved out first, so the loop does not depend on the party, whose shares it is
    // dropping. Both callers hold a share of their own meanwhile.
    for (Role* member : std::exchange(party.members, {})) partyOf(*member).reset();
}

void leave(Role& role) {
    // The local share keeps the party alive after the role has let go of its own.
    const std::shared_ptr<Party> party = std::exchange(partyOf(role), {});
    if (!party) return;
    // When the leader leaves, the next member moves to the front and leads.
    std::erase(party->members, &role);
    const auto isRegular = [](const Role* member) { return People::isRegular(*member); };
    // Regulars left among themselves are set free, unless the team is the standing one. An empty
    // roster passes the test too, so the last to leave also ends the team.
    if (!party->isStanding && std::ranges::all_of(party->members, isRegular)) dissolve(*party);
    role.send(server::teamCancelCall{});
}

/// Refuses unless the role leads a team with this member.
Role& memberLedBy(Role& leader, std::string_view name) {
    Role& member = People::named(name);
    // Must come before the comparison below: two roles without a team both hold null, which would
    // compare equal.
    require(leads(leader), "只有队长才能这样做");
    require(partyOf(member) == partyOf(leader), "对方不在你的队伍中");
    return member;
}

void handOver(Role& role, const request::teamLeader& request) {
    Role& heir = memberLedBy(role, request.name);
    std::vector<Role*>& members = partyOf(role)->members;
    // The two change places: A, B, C handed to C becomes C, B, A. The heir is sure to be found, as
    // memberLedBy has checked the team.
    std::iter_swap(members.begin(), std::ranges::find(members, &heir));
}

void summon(Role& role) {
    require(partyOf(role), "你还没有加入队伍");
    // Taken after the team check, so a role without a team does not pay.
    Bag::take(role, Define::teamCallItem());
    const auto [mapId, point] = World::placeOf(role);
    for (const Role* member : partyOf(role)->members)
        member->send(server::teamCall{.name = role.name,
                                      .uid = role.id,
                                      .vip = role.vipLv,
                                      .stamp = Calendar::now(),
                                      .mapId = mapId,
                                      .posX = static_cast<int>(point.x),
                                      .posZ = static_cast<int>(point.z)});
}

/// The nearby teams are the others': the role's own is not one to join.
std::vector<TeamListEntry> nearby(Role& role, bool onlyLeaders) {
    std::vector<TeamListEntry> entries;
    // With onlyLeaders each nearby team is listed once, by its leader; otherwise everybody near is
    // listed, with or without a team.
    for (Role* other : People::near(role))
        if (!onlyLeaders || (leads(*other) && partyOf(*other) != partyOf(role)))
            entries.push_back(entryOf(*other));
    return entries;
}

} // namespace

Team::Team() {
    on<request::teamMe>(&sendTeam);
    on<request::teamNearTeam>([](Role& role) { role.send(server::teamNearTeam{nearby(role, true)}); });
    on<request::teamNearPlayer>([](Role& role) { role.send(server::teamNearPlayer{nearby(role, false)}); });
    on<request::teamCreateOrQuit>([this](Role& role) { partyOf(role) ? leave(role) : found(role); });
    on<request::teamDismiss>([](Role& role) {
        // Naming the role itself turns memberLedBy into a check that it leads. The share is copied
        // because dissolve resets the role's own.
        const std::shared_ptr<Party> party = partyOf(memberLedBy(role, role.name));
        dissolve(*party);
    });
    on<request::teamKick>(
        [](Role& role, const request::teamKick& request) { leave(memberLedBy(role, request.name)); });
    on<request::teamLeader>(&handOver);
    on<request::teamJoinOrInvite>(&Team::onJoinOrInvite);
    on<request::teamJoinOrInviteSure>(&Team::onAgree);
    // Flips the setting and answers with the new value.
    on<request::teamManual>(
        [](Role& role) { role.send(server::teamManual{role.state<Membership>().isManual ^= true}); });
    on<request::teamCall>(&summon);

    listen<Tick>([](const Tick&) { sendChangedTeams(); });
    listen<LoggingIn>([](const LoggingIn& login) {
        Membership& membership = login.role.state<Membership>();
        login.reply.teamManual = membership.isManual;
        // With the list emptied, a role in a team differs from what was last sent, so the next
        // tick sends the team to the new session.
        membership.lastSent.list.clear();
    });
    listen<RoleDeleted>([](const RoleDeleted& deletion) { leave(deletion.role); });
    listen<Dressing>([](const Dressing& dressing) {
        if (const auto& party = partyOf(dressing.role)) dressing.look.teamId = party->id;
    });
    listen<FindingTeam>([](const FindingTeam& finding) {
        if (const auto& party = partyOf(finding.role)) finding.members = party->members;
    });

    // Founded teams are numbered from 1, so the id 0 stays this one's own.
    const auto standing = std::make_shared<Party>(Party{.id = "0", .isStanding = true});
    for (Role* regular : People::regulars())
        if (regular->guildName == "月牙泉") enter(*regular, standing);
}

void Team::found(Role& leader) {
    enter(leader, std::make_shared<Party>(Party{.id = std::to_string(++founded_)}));
}

void Team::onJoinOrInvite(Role& role, const request::teamJoinOrInvite& request) {
    Role& named = People::named(request.name);
    require(&named != &role, "不能和自己组队");
    require(!partyOf(role) || !partyOf(named), "对方已经有队伍了");
    // A team is reached through any of its members, but its leader is the one who answers.
    Role& asked = partyOf(named) ? *partyOf(named)->members.front() : named;
    require(People::isPresent(asked), "对方不在线");
    // The refusal setting holds against invitations; a request to join a team passes it by.
    require(partyOf(asked) || !asked.state<InvitationRefusals>().team, "对方拒绝了组队邀请");
    if (People::isRegular(asked)) return unite(role, asked);
    // A set, so asking twice leaves one entry, and one answer uses it up.
    asked.state<Membership>().askers.insert(role.id);
    asked.send(server::teamNotice{.name = role.name});
}

void Team::onAgree(Role& role, const request::teamJoinOrInviteSure& request) {
    Role& asker = People::named(request.name);
    // Erasing both proves that the asker was waiting and spends the request, so a second answer is
    // refused.
    require(role.state<Membership>().askers.erase(asker.id) > 0, "该请求已失效");
    unite(asker, role);
}

/// The one without a team joins the other's. When neither has one, the asker founds it.
void Team::unite(Role& asker, Role& asked) {
    // Tested again here because either role may have joined a team between the question and the
    // answer.
    require(!partyOf(asker) || !partyOf(asked), "对方已经有队伍了");
    if (partyOf(asked)) return enter(asker, partyOf(asked));
    // Founding comes first, so the asker stands at the front and leads.
    if (!partyOf(asker)) found(asker);
    enter(asked, partyOf(asker));
}

PRACTICE_FEATURE(Team)

} // namespace jade::practice
