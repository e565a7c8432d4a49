#pragma once

#include "engine/core/Context.h"
#include "wire/Records.h"

namespace jade {

/// The values of `TeamListEntry::state`.
enum MemberState : int { MEMBER_ONLINE = 1, MEMBER_OFFLINE, MEMBER_DEAD, MEMBER_AWAY };

/// What the server has said about teams. It is forgotten when the role leaves the game.
class TeamModel : public Singleton<TeamModel> {
public:
    using List = std::vector<TeamListEntry>;

    static constexpr std::size_t maxMembers = 15;

    TeamModel();

    static void setTeamList(std::string teamId, List list);
    static const std::string& getTeamId() { return instance().curTeamId_; }
    /// The leader comes first. Empty without a team.
    static const List& getTeamList() { return instance().meList_; }
    /// Null for a player who is not in the hero's team.
    static const TeamListEntry* findMember(std::string_view name);

    /// Each team is the record of its leader.
    static const List& getNearTeamList() { return instance().nearList_; }
    static void setNearTeamList(List list);
    static const List& getNearPlayer() { return instance().nearPlayer_; }
    static void setNearPlayer(List list);

    /// Whether the player is asked about an application or an invitation, or agrees to it at once.
    static bool getTeamManual() { return instance().teamManual_; }
    static void setTeamManual(int mode) { instance().teamManual_ = mode != 0; }

    /// Summons the team, or offers the item that it takes for sale.
    static void useCallItem();

private:
    void gameClearData();

    std::string curTeamId_;
    List meList_, nearList_, nearPlayer_;
    bool teamManual_ = true;
};

} // namespace jade
