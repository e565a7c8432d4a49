#include "StaysFlat.h"

#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/rank/RankPanel.h"
#include "module/team/TeamPanel.h"
#include "store/FriendManager.h"

namespace jade {
namespace {

std::vector<FriendEntry> players() {
    return {20, FriendEntry{.uid = "u", .name = "乙", .job = 1, .sex = 1}};
}

std::vector<TeamListEntry> members() {
    return {15, TeamListEntry{.name = "乙", .job = 1, .sex = 1}};
}

STAYS_FLAT(friends, FriendPanel::instance().show(); client.receive(server::friendFriendListRet{players()}))
STAYS_FLAT(applicants, FriendManager::openFriendApplyPanel();
           client.receive(server::friendFriendApplyList{players()}))
STAYS_FLAT(playerMenu, FriendInfoPanel::instance().showMenu({.name = "乙"}, FTYPE_OTHER);
           FriendInfoPanel::instance().show())
STAYS_FLAT(team, TeamPanel::instance().show(); client.receive(server::teamMe{"t", members()});
           TeamPanel::instance().openNearby(TeamPanel::Tab::NearbyPlayers);
           client.receive(server::teamNearPlayer{members()}))
STAYS_FLAT(mail, client.receive(server::mailQuery{.list = {20, server::MailRecord{.id = "a"}}});
           client.receive(server::mailRead{.grids = {7, BagGrid{.id = "item_Back", .cnt = 1}}}))
STAYS_FLAT(leaderboard, RankPanel::instance().show(); client.receive(server::rankRank{
    .id = 1, .list = {127, server::RankRecord{.name = "乙", .job = 1}}}))

} // namespace
} // namespace jade
