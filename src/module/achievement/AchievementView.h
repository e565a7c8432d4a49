#pragma once

#include "component/CellList.h"
#include "component/Window.h"

#include <vector>

namespace jade {

/// The name of an achievement tab, with a red dot while it holds a reward to take.
class AchTypeItem : public Cell<AchTypeItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/achievement/AchTypeItem";

    void onInit(int tab, const std::string& name);
    int tab() const { return tab_; }

private:
    int tab_ = 0;
};

/// One achievement: its progress, or the button that takes its reward.
class AchievementItem : public Cell<AchievementItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/achievement/AchievementItem";

    void onInit(std::int64_t id, std::int64_t state);
};

inline constexpr PoolType<AchievementItem> TYPE_ACH_ITEM{"TYPE_ACH_ITEM"};

/// The achievements tab: the achievement tabs on the left, the chosen tab's achievements on the right.
class AchievementView : public Window<AchievementView> {
public:
    static constexpr auto uiPath = "UI/Prefab/achievement/AchievementView";

    /// Back to the first achievement tab.
    void resetTab() { selected_ = firstTab(); }
    /// Red dots, the choice of tab, then the rows.
    void updateVeiw();
    void selectTypeItem(int tab);
    int selectedTab() const { return selected_; }

private:
    void onInit() override;
    void onHide() override { rows_.clear(); }
    void updateRed();
    int firstTab() const;
    AchTypeItem* typeCell(int tab) const;

    std::vector<Ref<AchTypeItem>> types_;
    CellList<AchievementItem> rows_{TYPE_ACH_ITEM};
    int selected_ = 1;
};

} // namespace jade
