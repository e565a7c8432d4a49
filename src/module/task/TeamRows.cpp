/*
 * Fills the tracker's team tab from the team model, both when the tab is shown and when the model
 * announces a new team. Without a team it offers to look for one nearby or to create one; with a
 * team it lists the members and offers to call or invite.
 */
#include "module/task/TeamRows.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/team/TeamEvents.h"
#include "module/team/TeamModel.h"
#include "module/team/TeamPanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void openTeamWindow(TeamPanel::Tab tab) {
    TeamPanel::instance().show();
    TeamPanel::instance().openNearby(tab);
}

} // namespace

void TeamRows::Awake() {
    find<Button>("btnTeam/nearby").setClick([] { openTeamWindow(TeamPanel::Tab::NearbyTeams); });
    find<Button>("btnTeam/create").setClick([] { Msg::teamCreateOrQuit(); });
    find<Button>("teamList/call").setClick([] { TeamModel::useCallItem(); });
    find<Button>("teamList/invitation").setClick([] { openTeamWindow(TeamPanel::Tab::NearbyPlayers); });
    EventManager::AddListener(events::TeamInform, {this, &TeamRows::refresh});
}

void TeamRows::refresh() {
    const std::vector<TeamListEntry>& members = TeamModel::getTeamList(); // The leader comes first.
    find<Node>("btnTeam").SetActive(members.empty());
    find<Node>("teamList").SetActive(!members.empty());
    // The call to front() below needs a member. Rows of a former team stay in their hidden parent
    // until a refresh that has members clears them.
    if (members.empty()) return;

    const bool isHeroLeader = members.front().id == PlayerManager::getRoleId();
    find<Text>("teamList/memberNum").setText(fmt::format("队伍当前人数：{}/15", members.size()));
    teamList_.clear();
    for (const TeamListEntry& member : members)
        teamList_.add(find<Node>("teamList/ScrollView/Viewport/Grid")).updateInfo(member, isHeroLeader);
}

} // namespace jade
