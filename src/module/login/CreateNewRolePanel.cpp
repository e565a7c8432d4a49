/*
 * Drives the role creation screen around two choices, job and sex. Toggles change them and
 * drawChoice repaints everything that depends on them; a name is requested on showing and whenever
 * the sex changes. Creating sends the choices with whatever name the input field holds at that
 * moment.
 */
#include "module/login/CreateNewRolePanel.h"

#include "Global.h"
#include "component/Widgets.h"
#include "engine/device/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SkeletonGraphic.h"
#include "manager/MaterialsManager.h"
#include "module/login/JobArt.h"
#include "module/login/SelectRolePanel.h"
#include "module/login/ServerListPanel.h"
#include "store/SdkManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {

void CreateNewRolePanel::onInit() {
    find<Button>("btnBack").setClick(this, &CreateNewRolePanel::onBack);
    find<Button>("randomNameBtn").setClick(this, &CreateNewRolePanel::askForName);
    find<Button>("btnEnterGame").setClick(this, &CreateNewRolePanel::onCreate);
    find<InputField>("inputName").setCharacterLimit(static_cast<std::size_t>(Define::nameCharacters()));
    for (const Job job : allJobs)
        jobToggle(job).get<Toggle>().setClick(this, &CreateNewRolePanel::onJobToggle, job);
    for (const Sex sex : {SEX_MAN, SEX_WOMAN})
        find<Toggle>(fmt::format("sexToggleGuoup/sexToggle{}", sex))
            .setClick(this, &CreateNewRolePanel::onSexToggle, sex);
}

void CreateNewRolePanel::onShow() {
    askForName();
    Global::instance().msgRequest = false;
    drawChoice();
}

void CreateNewRolePanel::onHide() {
    MaterialsManager::destroyCreateRole();
}

// The toggles are named by the job's number, so the prefab needs one for each entry of allJobs.
Node& CreateNewRolePanel::jobToggle(int job) const {
    return find<Node>(fmt::format("jobToggleGuoup/Toggle{}", job));
}

void CreateNewRolePanel::onJobToggle(Job job, bool isOn) {
    // The handler is told the toggle's state; switching off changes nothing, as the choice moves
    // only when another toggle goes on.
    if (!isOn) return;
    selectJob_ = job;
    drawChoice();
}

void CreateNewRolePanel::onSexToggle(Sex sex, bool isOn) {
    if (!isOn) return;
    // exchange stores the new sex and gives back the old one, so choosing the same sex again keeps
    // the current name.
    if (std::exchange(sexId_, sex) != sex) askForName();
    drawChoice();
}

void CreateNewRolePanel::drawChoice() {
    // All the buttons are redrawn, since the one just left has to lose its selected picture.
    for (const Job job : allJobs)
        jobToggle(job).find<Image>("jobImg").setUrl(JobArt::of(job)->button(job == selectJob_));
    // Dereferenced without a check, so each selectable job must have its entry in JobArt.
    const JobArt& art = *JobArt::of(selectJob_);
    art.showRole(find<SkeletonGraphic>("roleImg"), sexId_ == SEX_MAN);
    find<Image>("roleFontBg/nameImg").setUrl(art.nameImage());
    find<Image>("descImg").setUrl(art.description());
}

void CreateNewRolePanel::askForName() {
    Msg::pfGetName(sexId_);
}

void CreateNewRolePanel::setPlayerName(std::string_view name) {
    // Replaces whatever is in the field, including a name typed by the player.
    find<InputField>("inputName").setText(name);
}

void CreateNewRolePanel::onCreate() {
    const Global& global = Global::instance();
    const std::optional<ServerRow>& server = ServerListPanel::instance().nowServerData();
    // Without a user or a chosen server nothing is sent, and the panel stays open.
    if (!global.hasUser || !server) return;
    Msg::pfCreate(global.user, find<InputField>("inputName").text(), sexId_, selectJob_, server->id,
                  Device::deviceId());
}

void CreateNewRolePanel::onBack() {
    hide();
    // Only the LogOut type ends the session; any other returns to the choice of roles.
    if (backType_ == BackType::LogOut)
        SdkManager::loginOut();
    else
        SelectRolePanel::instance().show();
}

} // namespace jade
