/*
 * Draws the hero's team as a fixed strip of cells and shows the buttons that suit the hero's
 * standing. Awake builds a cell for each possible place, and updateInfo only refills them. Showing
 * the window draws the list at hand and then asks the server for news; the model's event brings
 * the redraw.
 */
#include "module/team/MyTeam.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/team/TeamEvents.h"
#include "module/team/TeamItem.h"
#include "module/team/TeamModel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::size_t cellsInView = 5;

bool heroLeads() {
    const PlayerRecord* hero = PlayerManager::getPlayerData();
    // With no hero data, or with the hero not in the list, the result is that the hero doesn't
    // lead.
    const TeamListEntry* myData = hero ? TeamModel::findMember(hero->name) : nullptr;
    return myData && myData->teamLeader >= 1;
}

} // namespace

void MyTeam::Awake() {
    Node& strip = find<Node>("scrollView/Viewport/Grid");
    while (cells_.size() < TeamModel::maxMembers) strip.addChild(*cells_.emplace_back(TeamItem::create()));
    // Both buttons send the same message. updateInfo shows just one of them, depending on whether
    // there is a team.
    for (const char* button : {"createTeam", "leaveTeam"})
        find<Button>(button).setClick([] { Msg::teamCreateOrQuit(); });
    find<Button>("dissolveTeam").setClick([] { Msg::teamDismiss(); });
    find<Button>("teamCall").setClick(&TeamModel::useCallItem);
    EventManager::AddModuleListener(events::UpdateInfo, {this, &MyTeam::updateInfo});
    EventManager::AddModuleListener(events::hideHead, {this, &MyTeam::onHideHead});
}

void MyTeam::onShow() {
    updateInfo();
    Msg::teamMe();
}

void MyTeam::updateInfo() {
    const TeamModel::List& members = TeamModel::getTeamList();
    const bool isLeader = heroLeads();
    find<Text>("teamNum/curNum").setText(members.size());
    find<Node>("createTeam").SetActive(members.empty());
    find<Node>("leaveTeam").SetActive(!members.empty());
    find<Node>("teamCall").SetActive(!members.empty());
    find<Node>("dissolveTeam").SetActive(isLeader);
    // With 3 members, cells 0 to 2 get a record and the rest get null, which empties them.
    for (std::size_t index = 0; index < cells_.size(); ++index)
        cells_[index]->updateShow(index < members.size() ? &members[index] : nullptr, isLeader);

    ScrollView& strip = find<ScrollView>("scrollView");
    strip.setNormalizedPosition(Horizontal, 0);
    // Up to 5 members fit in view, so scrolling starts with the sixth.
    strip.scrolls[Horizontal] = members.size() > cellsInView;
}

void MyTeam::onHideHead() {
    for (const Ref<TeamItem>& cell : cells_) cell->setSelected(false);
    FriendInfoPanel::hideIfShown();
}

} // namespace jade
