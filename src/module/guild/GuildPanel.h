#pragma once

#include "component/TabBar.h"
#include "component/Window.h"

#include <array>

namespace jade {

class GuildTab;

/// The guild window, for a member: six tabs, each a view built at its first selection. It is built at each
/// opening, on its first tab, and destroyed at each closing.
class GuildPanel : public Window<GuildPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildPanel";

    enum Tab { Members = 1, Information, Warehouse, GuildList, Boss, Bonfire };

    /// Turns that tab's toggle on, and selects it.
    void setTabIndex(int index);
    /// Presses the member tab's applicant button as the player would.
    void openApplyListPanel();
    int selectIndex() const { return selectIndex_; }

private:
    void onInit() override;
    void onHide() override;
    void closeIfHidden();

    void onTabClick(int index);
    GuildTab& buildTab(int index);

    TabBar<int> tabs_{{this, &GuildPanel::onTabClick},
                      {"txtType", Color{0.79f, 0.66f, 0.37f, 1}, Color{0.51f, 0.41f, 0.27f, 1}, "txtType_2"}};
    std::array<Ref<GuildTab>, 6> views_;
    int selectIndex_ = -1;
};

} // namespace jade
