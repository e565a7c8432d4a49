#pragma once

#include "component/CellList.h"
#include "component/PooledSlot.h"
#include "component/TabBar.h"
#include "component/Window.h"
#include "module/furnace/FurnaceChain.h"
#include "module/furnace/FurnaceItem.h"

namespace jade {

class UISprite;

/// One deterrence level of the jade chain.
class DeterLevelItem : public Cell<DeterLevelItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/furnace/DeterLevelItem";

    void onInit(int lv, int deter);
    /// Marks the row when it is the worn level.
    void isNowLevel(int lv);

private:
    int lv_ = 0;
};

/// A place where merits are earned; a tap leads there.
class MeritsLinkItem : public Cell<MeritsLinkItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/furnace/MeritsLinkItem";

    void onInit(const RowPtr<MeritsLinkRow>& data);
    void onLink();

private:
    RowPtr<MeritsLinkRow> data_;
};

/// The god furnace: the five furnace slots, each a tab, raised one step at a time along their chains. It
/// shows what the chain rules give and leaves every decision to the server. The statics are for the handlers,
/// and each does nothing unless the window is shown.
class FurnacePanel : public Window<FurnacePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/furnace/FurnacePanel";

    enum Tab { BLOOD = 1, SHIELD, GEM, SOUL_BEAD, JADE };

    /// Redraws the selected tab from the worn equipment, after a step.
    static void updateVeiw();
    /// Redraws the held material.
    static void updateHaveNum();

    void setTabView(int index) { tabs_.select(index); }
    int selectIndex() const { return selectIndex_; }
    /// Handed to the quick-buy popup, which calls it when it has put itself away.
    void showBuyButton();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void tabClick(int index);
    void recoveryConsume(int index);
    void fillPreview(const std::optional<FurnacePiece>& worn);
    void drawCurrent(const std::optional<FurnacePiece>& worn, const std::optional<FurnacePiece>& next);
    void drawNext(const std::optional<FurnacePiece>& next);
    void drawHeld();
    void onUpgradeClick();
    void onHelpClick();
    void onBuyClick();
    void startBuyEffect();
    void showMerits(bool isShown);
    void showDeterLevels(bool isShown);

    TabBar<int> tabs_{{this, &FurnacePanel::tabClick}, {"Label", Color::rgb(0xcbaa5f), Color::rgb(0x836945)}};
    int selectIndex_ = GEM;
    std::int64_t consumeNum_ = 0;
    int nowDeterLevel_ = 0;
    bool meritsShown_ = false;
    CellList<FurnaceItem> previews_{TYPE_FURNACE_ITEM};
    std::vector<Ref<MeritsLinkItem>> merits_;
    std::vector<Ref<DeterLevelItem>> deterLevels_;
    PooledSlot bigSlot_;
    Ref<UISprite> buyEffect_;
};

} // namespace jade
