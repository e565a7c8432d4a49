/*
 * Shows one member or a vacant place, and handles taps on the head. updateShow keeps the id and
 * name in member_, from which onHead later opens the menu, rather than the pointer it was given.
 * Whether the cell is highlighted is stored only in the head/select node, which a tap reads back.
 */
#include "module/team/TeamItem.h"

#include "component/Widgets.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/PlayerLook.h"
#include "module/team/TeamModel.h"
#include "store/PlayerManager.h"

namespace jade {

void TeamItem::Awake() {
    find<Button>("head").setClick(this, &TeamItem::onHead);
}

void TeamItem::updateShow(const TeamListEntry* data, bool isLeader) {
    for (const char* part : {"txtATK", "atkNum", "captain", "txtPlayerName", "txtJob", "txtLevel",
                             "head/headIcon", "head/state"})
        find<Node>(part).SetActive(data != nullptr);
    find<Node>("vacant").SetActive(!data);
    heroLeads_ = isLeader;
    // Runs before member_ is replaced, since it compares the old id with the new one. The same
    // member keeps the highlight through a refresh, while a cell that changes hands or empties
    // loses it.
    if (!data || !member_ || member_->uid != data->id) setSelected(false);
    member_.reset();
    if (!data) return;

    member_ = MenuUserData{.uid = data->id, .name = data->name};
    find<Text>("atkNum").setText(data->zhandouli);
    find<Text>("txtPlayerName").setText(literal(data->name));
    find<Text>("txtJob").setText(PlayerLook::jobName(data->job));
    find<Text>("txtLevel").setText(fmt::format("Lv.{}", data->lv));
    // The loop above has shown this part for any member, so it is hidden again here for those who
    // don't lead.
    find<Node>("captain").SetActive(data->teamLeader > 0);
    PlayerLook::showHead(find<Image>("head/headIcon"), data->job, data->sex);
    showState(data->state);
}

void TeamItem::showState(int state) {
    // Any state but these two counts as present: the head looks normal and has no icon.
    const bool isOut = state == MEMBER_OFFLINE || state == MEMBER_DEAD;
    find<Node>("head/headIcon").setDisable(isOut);
    Image& icon = find<Image>("head/state");
    icon.SetActive(isOut);
    if (isOut) icon.setUrl(state == MEMBER_DEAD ? "UI/Team/stateIcon/die" : "UI/Team/stateIcon/offLine");
}

void TeamItem::setSelected(bool isSelected) {
    find<Node>("head/select").SetActive(isSelected);
}

void TeamItem::onHead() {
    if (!member_) return;
    const bool wasSelected = find<Node>("head/select").GetActive();
    setSelected(!wasSelected);
    // A second tap only takes the highlight away and opens no menu.
    if (wasSelected) return;

    const bool isHero = member_->uid == PlayerManager::getRoleId();
    FriendInfoPanel& menu = FriendInfoPanel::instance();
    if (heroLeads_)
        menu.showMenu(*member_, isHero ? FTYPE_TEAM_SELF_LEADER : FTYPE_TEAM_SELF_MEMBER);
    else
        menu.showMenu(*member_, isHero ? FTYPE_TEAM_LEADER : FTYPE_TEAM_MEMBER);
    menu.show();
}

} // namespace jade
