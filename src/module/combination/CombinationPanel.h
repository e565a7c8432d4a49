#pragma once

#include "component/CellList.h"
#include "component/PooledSlot.h"
#include "component/TabBar.h"
#include "component/Window.h"
#include "module/combination/CombinationTables.h"
#include "store/Enums.h"

#include <map>

namespace jade {

/// A recipe and the piece that it makes.
struct Recipe {
    std::string equipId;
    RowPtr<EquipCompundRow> row;
};

/// A section of a tab: its name and its recipes.
struct RecipeSection {
    int sectionId = 0;
    std::string name;
    std::vector<Recipe> recipes;
};

/// One recipe of the selected section.
class CombinationItem : public Cell<CombinationItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/combination/combinationItem";

    void onInit(const RowPtr<EquipCompundRow>& data, const std::string& equipId);
    /// Counts the material again.
    void updateHaveNum();
    void onEquipCompoundClick();
    void recoveryGrid();
    void clearData() { recoveryGrid(); }

private:
    RowPtr<EquipCompundRow> data_;
    std::string equipId_;
    std::int64_t haveNum_ = 0;
    PooledSlot result_, material_;
};

inline constexpr PoolType<CombinationItem> TYPE_COMBINATION_ITEM{"TYPE_COMBINATION_ITEM"};

/// A section's toggle, lit when one of its recipes can be made.
class SuitItem : public Cell<SuitItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/combination/SuitItem";

    void onInit(const RecipeSection& data);
    int getSectionId() const { return section_.sectionId; }
    const std::vector<Recipe>& getCombinationItem() const { return section_.recipes; }
    void setRedDot(bool isShow);
    void tabClick(bool flag);

private:
    RecipeSection section_;
};

/// The synthesis window: three tabs of recipes in sections. It counts the material in the bag and asks the
/// server to make a piece; the bag's own updates bring the result.
class CombinationPanel : public Window<CombinationPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/combination/combination";

    /// Recounts every recipe shown and every section's red dot.
    void updateCombinationItem();
    void selectSuitItem(int sectionId);
    void showCombinationMsg(int day);
    /// Whether any recipe of the list can be made.
    static bool isEnoughNumByItem(const std::vector<Recipe>& items);
    static bool isEnoughNum(const EquipCompundRow& cItemData);
    /// The material in the bag that the recipe can spend.
    static std::int64_t usableMaterial(const EquipCompundRow& cItemData);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void tabClick(int index);
    void recoveryGrid();
    /// The recipes of the hero's class, read again when the class has changed.
    void readRecipes();

    TabBar<int> tabs_{{this, &CombinationPanel::tabClick},
                      {"Label", Color::rgb(0xcbaa5f), Color::rgb(0x836945)}};
    Job recipesClass_ = JOB_ANY;
    std::map<int, std::map<int, RecipeSection>> tree_; ///< By group, then by section.
    int group_ = 1;
    int sectionId_ = 0;
    KeptCells<SuitItem> sections_;
    CellList<CombinationItem> cells_{TYPE_COMBINATION_ITEM};
};

} // namespace jade
