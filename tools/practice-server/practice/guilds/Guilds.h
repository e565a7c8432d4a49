#pragma once

// The guilds' feature and what it keeps of each guild. features/Guilds.cpp answers the requests and keeps
// the members; the files beside this one hold the guild's store, its red packets and its gatherings.

#include "module/guild/GuildTables.h"
#include "practice/Feature.h"
#include "practice/features/People.h"
#include "practice/features/Usables.h"

#include <deque>

namespace jade::practice {
namespace guilds {

enum Office { Leader = 1, Vice, Elder, Ordinary };

inline constexpr int bossMap = 335, bonfireMap = 336;
inline constexpr std::int64_t bossSeconds = 15 * 60, bonfireSeconds = 30 * 60;
inline constexpr int winesPerDay = 3; ///< For each member.

/// A member: a role of the server, or someone made up who is only a name in the list.
struct Member {
    std::string id, name;
    int office = Ordinary;
    int lv = 1, job = 1, sex = 1, vipLv = 0;
    std::int64_t donate = 0;
    std::int64_t logoutMinute = 0; ///< Of one made up; real roles are online or were just now.
};

struct RedPacket {
    std::string id, sender;
    std::int64_t price = 0, left = 0;
    int sharesLeft = 0;
};

struct Guild {
    std::string name;
    int level = 1;
    std::int64_t funds = 0;
    std::string notice;
    std::vector<Member> members;
    std::vector<std::string> applicants; ///< Role ids, oldest first.
    server::guildQueryMember::SetVipAutoIn autoAdmit{.posLv = 1, .posVip = 1};
    std::vector<BagGrid> store;
    std::deque<server::guildBagQueryLog::ListEntry> storeLog;
    int clearPos = 0;
    std::vector<RedPacket> packets;
    std::deque<server::guildRedQuery::ListEntry> packetLog;
    std::int64_t bossEnds = 0, bonfireEnds = 0; ///< Moments; 0 while none is on.
    bool bossKilled = false;
    std::int64_t stacksMade = 0;

    Member* member(std::string_view id) {
        const auto found = std::ranges::find(members, id, &Member::id);
        return found == members.end() ? nullptr : &*found;
    }
    Member* memberNamed(std::string_view wanted) {
        const auto found = std::ranges::find(members, wanted, &Member::name);
        return found == members.end() ? nullptr : &*found;
    }
};

/// What a role has been offered: the guilds that invite it, and by whom.
struct GuildInvitations {
    std::vector<server::guildInviteList::InviteListEntry> list;
};

/// The row of the guild level's table, for a level held to the table's.
RowPtr<GuildLvRow> levelRow(int level);

} // namespace guilds

class Guilds : public Feature<Guilds> {
public:
    Guilds();

    /// The role's office in its guild, `guilds::Leader` for the one who leads it; 0 without a guild.
    static int officeOf(const Role& role);

private:
    using Guild = guilds::Guild;
    using Member = guilds::Member;

    Guild* guildNamed(std::string_view name) {
        const auto found = std::ranges::find(guilds_, name, &Guild::name);
        return found == guilds_.end() ? nullptr : &*found;
    }
    Guild& guildOf(Role& role) {
        Guild* guild = role.guildName.empty() ? nullptr : guildNamed(role.guildName);
        require(guild && guild->member(role.id), "你还没有加入行会");
        return *guild;
    }
    Member& memberOf(Role& role) { return *guildOf(role).member(role.id); }
    void requireLeaders(Role& role) {
        require(memberOf(role).office <= guilds::Vice, "只有会长、副会长可以操作");
    }
    static Role* roleOf(const Member& member) {
        for (Role* role : People::all())
            if (role->id == member.id) return role;
        return nullptr;
    }
    static bool isOnline(const Member& member) {
        const Role* role = roleOf(member);
        return role ? People::isPresent(*role) : member.logoutMinute == 0;
    }
    template <class Message>
    static void tellMembers(const Guild& guild, const Message& message) {
        for (const Member& member : guild.members)
            if (Role* role = roleOf(member)) role->send(message);
    }
    static Member memberFrom(const Role& role, int office) {
        return {role.id, role.name, office, role.level, role.job, role.sex, role.vipLv};
    }

    void seed();
    void join(Role& role, Guild& guild);
    void leave(Role& role, Guild& guild);
    void sendInfo(Role& role);
    void sendMembers(Role& role);
    void sendApplicants(Role& role);
    void sendStore(Role& role);
    void sendPackets(Role& role);
    void sendInvitations(Role& role);
    void levelUp(Guild& guild);
    void logStore(Guild& guild, const std::string& name, bool isBuy, const BagGrid& item);
    void apply(Role& role, const request::guildApply& request);
    void create(Role& role, const request::guildCreate& request);
    void agree(Role& role, const std::string& name);
    void deny(Role& role, const std::string& name);
    void appoint(Role& role, const request::guildAppoint& request);
    void kick(Role& role, const request::guildKick& request);
    void quit(Role& role);
    void donate(Role& role, const request::guildDonate& request);
    void invite(Role& role, const request::guildInvite& request);
    void acceptInvitation(Role& role, const request::guildInviteAgree& request);
    void donateItem(Role& role, const request::guildBagDonate& request);
    void takeItem(Role& role, const request::guildBagBuy& request);
    void sendPacket(Role& role, std::int64_t price, int shares, const std::string& sender);
    void snatch(Role& role);
    void summon(Role& role, const request::guildCall& request);
    void goToBoss(Role& role);
    void addFire(Role& role);
    void goToFire(Role& role);
    /// Today's wines that the role has not drunk.
    int winesLeft(Role& role);
    void drink(Role& role, const Usables::Use& wine);
    void onTick(const Tick& tick);
    /// Tells those of the guild who stand on its boss's or its bonfire's map how it goes.
    void tellGatherings(const Guild& guild, std::int64_t now);
    void admitApplicants(Guild& guild);
    Member& madeUpMember(Guild& guild);
    Role& regularWithoutGuild();

    std::deque<Guild> guilds_;
    std::int64_t packetsMade_ = 0;
};

} // namespace jade::practice
