#pragma once

#include "module/equipBaptize/BaptizeTabView.h"
#include "store/ItemRecord.h"

namespace jade {

class EquipAttr;
class EquipGrid;
class EquipSelectView;

/// The transfer tab: a washed piece as the source, an unwashed one of the same area and class as the
/// target, and what the target would carry under its own caps. The newer choice always stays.
class EquipShift : public BaptizeTab<EquipShift> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipShift";

    void onInit() override;
    void recovery() override;
    void clearData() override;

    void shiftEquipPut(const ItemPtr& record);

private:
    void onShiftClick();
    void shiftBaptizeEquip();
    void emptyAll();
    void showSource(const ItemPtr& record);
    void dropSource();
    void dropTarget();
    void showPreview();

    Ref<EquipGrid> baseGrid_, targetGrid_;
    Ref<EquipAttr> attr_;
    Ref<EquipSelectView> picker_;
};

} // namespace jade
