#pragma once

#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The account's roles on the chosen server, three at most: enter with one, delete one, or add one.
class SelectRolePanel : public Window<SelectRolePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/login/SelectRoleView";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Draws the roles, with the first one picked.
    void setLest(std::vector<server::RoleListEntry> lest);
    /// The picked role. It stays while that role is in the game, which is what lets a reconnect resume.
    const std::optional<server::RoleListEntry>& selectPlayerData() const { return selectPlayerData_; }
    /// Counts a role that has just been created, and has entered the game, as the picked one.
    void pickCreated(server::RoleListEntry role) { selectPlayerData_ = std::move(role); }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    Node& slot(int number) const;
    void drawSlots();
    void onToggle(int number, bool isOn);
    void pick(int number);
    void onDelete(int number);
    void onEnterGame();
    void onAddRole();
    void onBack();

    std::optional<std::vector<server::RoleListEntry>> playerList_;
    std::optional<server::RoleListEntry> selectPlayerData_;
};

} // namespace jade
