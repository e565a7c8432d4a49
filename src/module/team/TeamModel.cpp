/*
 * Holds the hero's team and the two nearby lists, and raises events after each replacement so that
 * the views redraw. Each setter stores its list before it notifies, so listeners that use the
 * getters find the new data. A pointer from findMember is good only until the team list is next
 * replaced.
 */
#include "module/team/TeamModel.h"

#include "engine/core/Census.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/shop/ShopPanel.h"
#include "module/team/TeamEvents.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {

TeamModel::TeamModel() {
    Census::track(this, "TeamModel.meList", meList_);
    Census::track(this, "TeamModel.nearList", nearList_);
    Census::track(this, "TeamModel.nearPlayer", nearPlayer_);
    EventManager::AddListener(events::gameClearData, {this, &TeamModel::gameClearData});
}

void TeamModel::setTeamList(std::string teamId, List list) {
    TeamModel& self = instance();
    // Descending order puts the leader first, which TeamRows relies on. The stable sort leaves
    // members with equal values in the order they came.
    std::ranges::stable_sort(list, std::greater(), &TeamListEntry::teamLeader);
    self.curTeamId_ = std::move(teamId);
    self.meList_ = std::move(list);
    EventManager::Notify(events::UpdateInfo);
    EventManager::Notify(events::TeamInform);
    EventManager::Notify(events::getTeamMember, self.meList_);
}

const TeamListEntry* TeamModel::findMember(std::string_view name) {
    const List& members = getTeamList();
    const auto found = std::ranges::find(members, name, &TeamListEntry::name);
    return found == members.end() ? nullptr : &*found;
}

void TeamModel::setNearTeamList(List list) {
    instance().nearList_ = std::move(list);
    EventManager::Notify(events::UpdateNearbyTeam);
}

void TeamModel::setNearPlayer(List list) {
    instance().nearPlayer_ = std::move(list);
    EventManager::Notify(events::UpdateNearbyPlayer);
}

// Without the item in the bag no call is sent, and the shop opens for it instead.
void TeamModel::useCallItem() {
    const std::string itemId = Define::teamCallItem();
    if (BagManager::getItemById(itemId))
        Msg::teamCall();
    else
        ShopPanel::compelOpen(itemId);
}

void TeamModel::gameClearData() {
    teamManual_ = true;
    // Clearing through the setters also raises their events, so views empty themselves too.
    setNearTeamList({});
    setNearPlayer({});
    setTeamList({}, {});
}

} // namespace jade
