#pragma once

#include "component/TabBar.h"
#include "component/Window.h"

namespace jade {

class AchievementView;
class Medalview;

/// The window of achievements and of the medal that their score raises, one tab each. The states come from
/// the reply to the query that each showing sends; the window draws whatever is held meanwhile.
class AchievementPanel : public Window<AchievementPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/achievement/AchievementPanel";

    enum Tab { ACHIEVEMENT = 1, MEDAL = 2 };

    /// Turns on the toggle of a tab and selects it.
    void setTabIndex(int index);
    /// An achievement tab that a type cell has chosen.
    void selectTypeItem(int tab);
    /// Redraws the selected tab.
    void updateVeiw();
    /// The medal's score, when its view is built.
    void updateScore();
    int selectedTab() const { return index_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void selectTab(int index);

    TabBar<int> tabs_{{this, &AchievementPanel::selectTab},
                      {"Label", Color::rgb(0xcbaa5f), Color::rgb(0x836945)}};
    int index_ = ACHIEVEMENT;
    Ref<AchievementView> achievements_;
    Ref<Medalview> medal_;
};

} // namespace jade
