#pragma once

#include "component/Window.h"
#include "store/Enums.h"

namespace jade {

/// Creates a role. The server proposes the random names and judges the chosen one.
class CreateNewRolePanel : public Window<CreateNewRolePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/CreateRoleView";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Where the back button leads.
    enum class BackType { LogOut = 1, RoleSelection };

    void setBackType(BackType bType) { backType_ = bType; }
    /// Takes the server's proposal, in place of whatever was typed.
    void setPlayerName(std::string_view name);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    Node& jobToggle(int job) const;
    void onJobToggle(Job job, bool isOn);
    void onSexToggle(Sex sex, bool isOn);
    void drawChoice();
    void askForName();
    void onCreate();
    void onBack();

    Job selectJob_ = JOB_WARRIOR;
    Sex sexId_ = SEX_MAN;
    BackType backType_ = BackType::LogOut;
};

} // namespace jade
