/*
 * Shows the account's roles in numbered slots and sends the requests to enter with one or delete
 * one. setLest() stores the list, drawSlots() lays it out, and pick() copies one role into
 * selectPlayerData_, which onEnterGame() then sends. Since the pick is a copy, it does not depend
 * on the list staying as it is. Slot numbers count from 1.
 */
#include "module/login/SelectRolePanel.h"

#include "Global.h"
#include "component/Widgets.h"
#include "engine/ui/SkeletonGraphic.h"
#include "manager/MaterialsManager.h"
#include "module/login/CreateNewRolePanel.h"
#include "module/login/JobArt.h"
#include "module/login/ServerListPanel.h"
#include "module/misc/MsgPanel.h"
#include "store/Enums.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int slotCount = 3;
/// From an empty slot's centre to where its class picture would be.
constexpr Vec2 addButtonOffset{-88, 0};

/// Null for a role whose class or sex is none that we know.
const JobArt* artOf(const server::RoleListEntry& role) {
    // The sex is checked here because showRole() knows just man or not man, and would draw an
    // unknown value as a woman.
    return role.sex == SEX_MAN || role.sex == SEX_WOMAN ? JobArt::of(role.job) : nullptr;
}

} // namespace

void SelectRolePanel::onInit() {
    find<Button>("btnBack").setClick(this, &SelectRolePanel::onBack);
    find<Button>("btnEnterGame").setClick(this, &SelectRolePanel::onEnterGame);
    find<Button>("jobToggleGuoup/addRoleBtn").setClick(this, &SelectRolePanel::onAddRole);
    for (int number = 1; number <= slotCount; ++number) {
        slot(number).get<Toggle>().setClick(this, &SelectRolePanel::onToggle, number);
        slot(number).find<Button>("delBtn").setClick(this, &SelectRolePanel::onDelete, number);
    }
}

void SelectRolePanel::onShow() {
    Global::instance().msgRequest = false;
    // On the first show there is no list yet, as openNextWindow() calls setLest() after show().
    // Later shows draw the list they already have.
    if (playerList_) drawSlots();
}

void SelectRolePanel::onHide() {
    MaterialsManager::destroyCreateRole();
}

Node& SelectRolePanel::slot(int number) const {
    return find<Node>(fmt::format("jobToggleGuoup/Toggle{}", number));
}

void SelectRolePanel::setLest(std::vector<server::RoleListEntry> lest) {
    playerList_ = std::move(lest);
    drawSlots();
}

void SelectRolePanel::drawSlots() {
    for (int number = 1; number <= slotCount; ++number) {
        const server::RoleListEntry* role = atPosition(*playerList_, number);
        slot(number).SetActive(role != nullptr);
        if (!role) continue;
        slot(number).find<Text>("roleName").setText(literal(role->name));
        slot(number).find<Text>("roleLevel").setText(fmt::format("{}级", role->lv));
    }
    Node& addButton = find<Node>("jobToggleGuoup/addRoleBtn");
    // With two roles this is 3, and the add button stands in for the third slot, shifted by the
    // offset. With three roles it is 4, beyond the slots, and the button is hidden.
    const int firstEmpty = static_cast<int>(playerList_->size()) + 1;
    addButton.SetActive(firstEmpty <= slotCount);
    if (addButton.GetActive()) addButton.setPos(slot(firstEmpty).getPos() + addButtonOffset);

    // The toggle is set silently and pick() called directly, so the first role is picked exactly
    // once, even if its toggle was on already.
    slot(1).get<Toggle>().setIsOnWithoutNotify(true);
    pick(1);
}

void SelectRolePanel::onToggle(int number, bool isOn) {
    // The slot being switched off reports here too, and must not become the pick.
    if (isOn && playerList_) pick(number);
}

void SelectRolePanel::pick(int number) {
    const server::RoleListEntry* picked = atPosition(*playerList_, number);
    if (!picked) return;
    selectPlayerData_ = *picked;

    SkeletonGraphic& picture = find<SkeletonGraphic>("roleImg");
    if (const JobArt* art = artOf(*picked))
        art->showRole(picture, picked->sex == SEX_MAN);
    else
        picture.SetActive(false);

    // The picked pointer points into this same list, so comparing addresses marks that one entry
    // as selected, whatever its name or class. The other slots get their normal picture back in
    // the same pass.
    for (int each = 1; const server::RoleListEntry& role : *playerList_) {
        Image& jobImage = slot(each++).find<Image>("jobImg");
        const JobArt* art = artOf(role);
        jobImage.SetActive(art != nullptr);
        if (art) jobImage.setUrl(art->button(&role == picked));
    }
}

void SelectRolePanel::onDelete(int number) {
    const server::RoleListEntry* role = playerList_ ? atPosition(*playerList_, number) : nullptr;
    const Global& global = Global::instance();
    if (!role || role->name.empty() || !global.hasUser) return;
    MsgPanel& dialog = MsgPanel::instance();
    // The dialog's action holds copies of the user and the name, because the list may be replaced
    // before the player confirms. The slots stay as they are until setLest() brings a new list.
    dialog.showVeiw("您确定要删除角色吗？",
                    [user = global.user, name = role->name] { Msg::pfDel(user, name); });
    dialog.raiseAboveLayers();
}

void SelectRolePanel::onEnterGame() {
    const Global& global = Global::instance();
    if (selectPlayerData_ && global.hasUser) Msg::pfLogin(global.user, selectPlayerData_->name);
}

void SelectRolePanel::onAddRole() {
    hide();
    // Without this, the role picked earlier would still count as the current one while a new role
    // is being made.
    selectPlayerData_.reset();
    CreateNewRolePanel::instance().show();
    CreateNewRolePanel::instance().setBackType(CreateNewRolePanel::BackType::RoleSelection);
}

void SelectRolePanel::onBack() {
    hide();
    // onGoTo() must follow show(), whose onShow() hides the menu that onGoTo() brings back.
    ServerListPanel::instance().show();
    ServerListPanel::instance().onGoTo();
}

} // namespace jade
