#pragma once

#include "component/TabBar.h"
#include "component/Window.h"

#include <map>

namespace jade {

/// The window for teams: the hero's own, and the teams and players nearby.
class TeamPanel : public Window<TeamPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/TeamPanel";

    enum class Tab { OwnTeam = 1, NearbyTeams, NearbyPlayers };

    /// Turns to a tab of the window, which is shown.
    void openNearby(Tab index) { tabs_.select(index); }
    /// Answers a player who applies to the hero's team, or invites the hero.
    static void teamNotice(const std::string& name);

private:
    void onInit() override;
    void onShow() override;

    void onTab(Tab tab);
    void onAcceptMode(bool isManual, bool isOn);

    TabBar<Tab> tabs_{{this, &TeamPanel::onTab}};
    Tab tabIndex_ = Tab::OwnTeam;    ///< Kept between openings.
    std::map<Tab, Ref<Node>> views_; ///< Each is built on first use, and asks for its data when shown.
    bool isManualChosen_ = true;
};

} // namespace jade
