#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "store/StrengthenManager.h"

namespace jade {

class Toggle;
class ToggleGroup;

/// One goal.
class StrengthenTabItem : public Cell<StrengthenTabItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/strengthen/StrengthenTabItem";

    void onInit(const StrengthenGroup& group, ToggleGroup& toggleGroup);
    Toggle& toggle() const;
};

/// One way to a goal, with its rating and the button that leads there.
class StrengthenItem : public Cell<StrengthenItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/strengthen/StrengthenItem";

    void onInit(RowPtr<StrengthenRow> row);

private:
    void onGoTo();

    RowPtr<StrengthenRow> row_;
};

inline constexpr PoolType<StrengthenItem> TYPE_STRENGTHEN_ITEM{"TYPE_STRENGTHEN_ITEM"};

/// Lists the ways to grow stronger, by goal.
class StrengthenPanel : public Window<StrengthenPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/strengthen/StrengthenPanel";

    void selectTypeItem(int tab);

private:
    void onInit() override;
    void onShow() override;

    std::map<int, StrengthenGroup> tabList_;
    std::vector<Ref<StrengthenTabItem>> typeItemList_;
    CellList<StrengthenItem> itemList_{TYPE_STRENGTHEN_ITEM};
};

} // namespace jade
