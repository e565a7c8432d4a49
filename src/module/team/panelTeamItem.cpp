/*
 * Draws one team member's row and, when the hero leads, opens a menu on a tap whose actions depend
 * on whose row it is.
 */
#include "module/team/panelTeamItem.h"

#include "component/Widgets.h"
#include "module/friend/PlayerLook.h"
#include "module/team/TeamModel.h"
#include "module/team/TeamSelectPanel.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"

namespace jade {
namespace {

std::string_view nameColor(int state) {
    // Online and away members share the last colour.
    return state == MEMBER_OFFLINE ? "8E8E8EFF" : state == MEMBER_DEAD ? "FF1803FF" : "FBE3ACFF";
}

void openLeadersMenu(const MenuUserData& member) {
    using enum MenuAction;
    const bool isHero = member.uid == PlayerManager::getRoleId();
    TeamSelectPanel& menu = TeamSelectPanel::instance();
    menu.showMenu(member, FTYPE_GUILD,
                  isHero ? std::vector{LeaveTeam, DismissTeam} : std::vector{HandOverLead, KickFromTeam});
    // Must follow showMenu, because the height is counted from the buttons that it has just filled
    // in.
    menu.setPanelHeight();
    menu.show();
}

} // namespace

void panelTeamItem::updateInfo(const TeamListEntry& record, bool isClick) {
    Image& job = find<Image>("job");
    // A job without a name has no icon to load, so the image is hidden and its path is left alone.
    job.SetActive(!PlayerLook::jobName(record.job).empty());
    if (job.GetActive()) job.setUrl(fmt::format("UI/Team/{}", record.job));
    find<Text>("playerName").setText(colored(literal(record.name), nameColor(record.state)));
    find<Node>("playerName/leader").SetActive(record.teamLeader == 1);
    // The handler captures its own menu data by value, because the record is only a reference and
    // the tap comes later.
    node().get<Button>().setClick([isClick, member = MenuUserData{.uid = record.id, .name = record.name}] {
        if (isClick) openLeadersMenu(member);
    });
}

} // namespace jade
