/*
 * Keeps each role's social lists in a Circle and answers the client's requests to read and change
 * them. An application either waits in the other role's list or becomes a friendship at once, and
 * every change of friendship goes through setFriends, which updates both sides and sends them
 * their lists. Deaths and logouts feed the same Circle, giving the enemies' kill counts and the
 * time since a role left.
 */
#include "practice/features/Calendar.h"
#include "practice/features/Invitations.h"
#include "practice/features/People.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr std::size_t longestList = 100;

// The order matters: the number in a reply request is turned directly into this type, so 0
// refuses, 1 accepts and 2 accepts all.
enum class Reply { Refuse, Accept, AcceptAll };

using Roles = std::vector<Ref<Role>>;

struct Circle {
    Roles friends, blacklist, applicants;
    std::map<std::string, int> killsByEnemy; ///< By role id.
    bool acceptsAll = false;
    // Time of the last logout; zero means that none has been noted.
    std::int64_t leftAt = 0;
};

Circle& circleOf(Role& role) {
    return role.state<Circle>();
}

// Compares addresses, so it finds this very Role object rather than one with an equal id.
bool holds(const Roles& list, const Role& role) {
    return std::ranges::any_of(list, [&](const Ref<Role>& each) { return each.get() == &role; });
}

// A role already listed is not added twice. The size is checked first, so a list of 100 refuses
// whoever is offered.
void add(Roles& list, Role& role) {
    require(list.size() < longestList, "名单已满");
    if (!holds(list, role)) list.emplace_back(role);
}

FriendEntry entryOf(Role& role) {
    const bool isPresent = People::isPresent(role);
    const std::int64_t leftAt = circleOf(role).leftAt;
    // A role that left at 1000 shows 600 seconds at 1600. One that is present, or has no logout
    // noted, shows 0, and a clock set back cannot make the value negative.
    return {.uid = role.id,
            .isOnline = isPresent,
            .offlineSec = isPresent || leftAt == 0 ? 0 : std::max<std::int64_t>(0, Calendar::now() - leftAt),
            .name = role.name,
            .job = role.job,
            .lv = role.level,
            .sex = role.sex,
            .guildName = role.guildName};
}

// Takes lists of Ref as well as other lists whose elements can be tested and dereferenced; empty
// elements are skipped.
template <class List>
std::vector<FriendEntry> entriesOf(const List& roles) {
    std::vector<FriendEntry> entries;
    for (const auto& role : roles)
        if (role) entries.push_back(entryOf(*role));
    return entries;
}

void sendFriends(Role& role) {
    const Circle& circle = circleOf(role);
    role.send(server::friendFriendListRet{.friendsInfo = entriesOf(circle.friends),
                                          .friendFlag = circle.acceptsAll});
}

void sendApplicants(Role& role) {
    role.send(server::friendFriendApplyList{entriesOf(circleOf(role).applicants)});
}

void sendBlacklist(Role& role) {
    role.send(server::friendDarkListRet{entriesOf(circleOf(role).blacklist)});
}

void sendEnemies(Role& role) {
    server::friendEnemyListRet reply;
    const auto& kills = circleOf(role).killsByEnemy;
    // Kills are kept by id alone, so the names and levels come from a walk over the known roles;
    // an id that matches none of them is left out.
    for (const Role* enemy : People::all())
        if (kills.contains(enemy->id))
            reply.enemyInfo.push_back({.uid = enemy->id,
                                       .isOnline = People::isPresent(*enemy),
                                       .name = enemy->name,
                                       .job = enemy->job,
                                       .lv = enemy->level,
                                       .sex = enemy->sex,
                                       .guildName = enemy->guildName,
                                       .times = kills.at(enemy->id)});
    role.send(reply);
}

/// Friendship is mutual, and it settles any application between the two.
void setFriends(Role& one, Role& other, bool areFriends) {
    // Does the same work from each side. Erasing before adding keeps a partner from being listed
    // twice when the two are friends already.
    for (const auto& [role, partner] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        Circle& circle = circleOf(*role);
        std::erase(circle.friends, partner);
        if (areFriends) circle.friends.emplace_back(*partner);
        if (std::erase(circle.applicants, partner) > 0) sendApplicants(*role);
        sendFriends(*role);
    }
}

void befriend(Role& one, Role& other) {
    // Both lists need room, so the longer one decides: 99 and 100 friends are refused. The check
    // precedes any change, so a friendship is never left one-sided by a full list.
    require(std::max(circleOf(one).friends.size(), circleOf(other).friends.size()) < longestList, "好友已满");
    setFriends(one, other, true);
}

// Checks both sides' blacklists and the other's refusal setting before anything changes, so a
// blocked role cannot slip in through acceptsAll.
void apply(Role& role, Role& other) {
    require(&other != &role, "不能添加自己为好友");
    require(!holds(circleOf(role).friends, other), "对方已经是你的好友");
    require(!holds(circleOf(role).blacklist, other), "对方在你的黑名单中");
    require(!holds(circleOf(other).blacklist, role) && !other.state<InvitationRefusals>().friends,
            "对方拒绝了你的申请");
    // Regulars, and roles that accept everyone, become friends at once with no application stored.
    if (People::isRegular(other) || circleOf(other).acceptsAll) return befriend(role, other);
    add(circleOf(other).applicants, role);
    sendApplicants(other);
    role.send(server::pfErr{.err = "好友申请已发送"});
}

void answerApplications(Role& role, const request::friendReplyReqList& request) {
    const Reply reply{request.style};
    // Walks a copy, because befriend and the erase below both remove entries from the real list
    // during the loop.
    for (const Ref<Role>& applicant : Roles(circleOf(role).applicants)) {
        // Refusing or accepting concerns just the applicant with the requested uid; AcceptAll
        // ignores the uid.
        if (!applicant || (reply != Reply::AcceptAll && applicant->id != request.uid)) continue;
        if (reply != Reply::Refuse) befriend(role, *applicant);
        // Needed for a refusal; after befriend the entry is already gone.
        std::erase(circleOf(role).applicants, applicant.get());
    }
    sendApplicants(role);
}

void block(Role& role, const request::friendDarkListInsert& request) {
    Role& other = People::withId(request.uid);
    require(&other != &role, "不能把自己加入黑名单");
    // Comes before the friendship is ended, so a full blacklist refuses the request with the
    // friendship intact.
    add(circleOf(role).blacklist, other);
    // Also drops pending applications between the two, in either direction.
    setFriends(role, other, false);
    sendBlacklist(role);
}

/// Gives the role friends, applicants and enemies among the regulars.
void mingle(Role& role) {
    int index = 0;
    for (Role* regular : People::regulars()) {
        // The first six regulars become friends and later ones apply. From the ninth on they are
        // enemies too, with 2 kills for the ninth and 3 for the tenth; running the command again
        // adds to these counts.
        if (++index <= 6)
            befriend(role, *regular);
        else if (!holds(circleOf(role).friends, *regular))
            add(circleOf(role).applicants, *regular);
        if (index > 8) circleOf(role).killsByEnemy[regular->id] += index - 7;
    }
    sendApplicants(role);
}

} // namespace

/// Friends, applications, the blacklist, and the players who have killed a role.
class Friends : public Feature<Friends> {
public:
    Friends() {
        on<request::friendReqFriendList>(&sendFriends);
        on<request::friendReqFriendApplyList>(&sendApplicants);
        on<request::friendDarkListReq>(&sendBlacklist);
        on<request::friendEnemyListReq>(&sendEnemies);
        on<request::friendNearbyListReq>(
            [](Role& role) { role.send(server::friendNearbyListRet{entriesOf(People::near(role))}); });
        on<request::friendMakeFriendReq>([](Role& role, const request::friendMakeFriendReq& request) {
            apply(role, People::named(request.name));
        });
        on<request::friendReplyReqList>(&answerApplications);
        on<request::friendDelFriendReq>([](Role& role, const request::friendDelFriendReq& request) {
            setFriends(role, People::withId(request.uid), false);
        });
        on<request::friendDarkListInsert>(&block);
        on<request::friendDarkListRemove>([](Role& role, const request::friendDarkListRemove& request) {
            // Lifts the block only; a friendship that it ended has to be asked for again.
            std::erase(circleOf(role).blacklist, &People::withId(request.uid));
            sendBlacklist(role);
        });
        // Flips the setting, since the request carries no value that is read here.
        on<request::friendSetFriendFlag>([](Role& role) { circleOf(role).acceptsAll ^= true; });

        listen<LoggedOut>([](const LoggedOut& logout) { circleOf(logout.role).leftAt = Calendar::now(); });
        listen<RoleDied>([](const RoleDied& death) {
            // Counted on the victim's side, and only when the death has a killer.
            if (death.killer) ++circleOf(death.role).killsByEnemy[death.killer->id];
        });
        command("mingle", [](Role& role, Arguments&) { mingle(role); });
    }
};

PRACTICE_FEATURE(Friends)

} // namespace jade::practice
