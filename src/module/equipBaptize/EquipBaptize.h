#pragma once

#include "module/equipBaptize/BaptizeTabView.h"
#include "store/ItemRecord.h"

namespace jade {

class EquipAttr;
class EquipGrid;
class EquipSelectView;
class EquipSmartBaptize;

/// The refine tab: a washable piece from the picker, a stone, one wash at a time, and the result kept or let
/// go. The automatic wash opens from here.
class EquipBaptize : public BaptizeTab<EquipBaptize> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipBaptize";

    void onInit() override;
    void recovery() override;
    /// Back to an empty slot and black ore, without the window's notices.
    void hideView() override;
    void clearData() override;

    /// The window is hidden, not closed: an automatic wash stops, and its popup stays as it was.
    void windowHidden();

    /// The picker's choice while this tab is selected.
    void baptizeEquipPut(const ItemPtr& record);

private:
    void onBaptizeClick();
    void onSaveBaptizeAttrClick();
    void onSmartBaptizeClick();
    void onExpendItem(int kind, bool isOn);
    void baptizeResultUpdate(const int& state);
    void baptizeAttrSave();
    void smartBaptizeBaseUpdate();

    void resetState();
    void closeSmartBaptize();
    void showBaseLines();
    void updateItemTotals();
    /// Lets go of a prepared piece that has left its place, and redraws the picker.
    void dropGonePiece();

    std::string baptizeId_; ///< Empty while the slot is empty.
    int expendItem_ = 1;
    bool save_ = false;
    ItemPtr equipData_;
    Ref<EquipGrid> grid_;
    Ref<EquipAttr> attr_;
    Ref<EquipSelectView> picker_;
    Ref<EquipSmartBaptize> smartBaptize_;
};

} // namespace jade
