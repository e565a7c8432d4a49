#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
#include "component/Window.h"
#include "module/BossIllustrated/IllustratedModel.h"

namespace jade {

/// An entry of the handbook, filled by the window. Its action raises the entry, or leads to the boss when the
/// material is short.
class IllustratedItem : public Cell<IllustratedItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossIllustrated/IllustratedItem";

    void updateInfo(const IllustratedModel::Entry& entry, int index);
    /// Back to the state of a cell just built.
    void reset();
    /// Plays the success effect over the cell.
    void playEffect();

    int state() const { return state_; }
    bool enough() const { return enough_; }

private:
    void Awake() override;
    void onGotoCoordinate();
    void onGotoMap();
    void showTips();
    void showRed(bool isShown);

    std::string tujianId_;
    int state_ = IllustratedModel::ACTIVATE;
    int index_ = 0;
    bool enough_ = false;
    std::string materialId_;
    Ref<Node> red_;
};

/// The boss handbook: a series at a time, its entries, the handbook's totals and the set bonuses of the
/// hero's class. It redraws only on the server's data, and is thrown away when it closes.
class IllustratedPanel : public Window<IllustratedPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/BossIllustrated/IllustratedPanel";

    /// Shows a series, as a deep link asks.
    void compelOpen(int tab);
    int series() const { return index_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void build();
    void tabHandler(int tab);
    void updateTotalAttr();
    void updateItem();
    void updateFetterList();
    void playEffect();
    void closeDown();
    void onClose();
    void destroyLater();

    TabBar<int> tabs_{{this, &IllustratedPanel::tabHandler}};
    RowList tabRows_;
    RowList lines_;
    KeptCells<IllustratedItem> cells_;
    std::size_t shownCells_ = 0;
    int index_ = 0;
    bool isFirst_ = true;
    bool isBuilt_ = false;
    bool isClosing_ = false;
    std::vector<std::int64_t> baseline_;
};

} // namespace jade
