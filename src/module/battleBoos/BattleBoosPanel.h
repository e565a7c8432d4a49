#pragma once

#include "component/TabBar.h"
#include "component/Window.h"

#include <array>

namespace jade {

class BattleBoosTab;

/// The boss hub: five tabs, the first three served by one list view. It is built at each opening, on its
/// first tab, and destroyed at each closing.
class BattleBoosPanel : public Window<BattleBoosPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBossPanel";

    enum Tab { Kill = 1, Field, User, Score, Elite };

    /// Selects the kill tab and turns its toggle on.
    void recoverFirst();
    int selectIndex() const { return selectIndex_; }

private:
    void onInit() override;
    void onHide() override;
    void closeIfHidden();

    void onTabClick(int index);
    BattleBoosTab* buildTab(int index);

    TabBar<int> tabs_{{this, &BattleBoosPanel::onTabClick},
                      {"txtType", Color{0.79f, 0.66f, 0.37f, 1}, Color{0.51f, 0.41f, 0.27f, 1}}};
    std::array<Ref<BattleBoosTab>, 5> views_;
    int selectIndex_ = -1;
};

} // namespace jade
