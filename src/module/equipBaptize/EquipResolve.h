#pragma once

#include "component/PooledSlot.h"
#include "module/equipBaptize/BaptizeTabView.h"
#include "store/ItemRecord.h"

#include <array>

namespace jade {

class EquipGrid;
class EquipSelectView;

/// The break-down tab: up to ten pieces from the picker, each in a slot and checked in the picker, broken
/// down into ore by one request.
class EquipResolve : public BaptizeTab<EquipResolve> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipResolve";
    static constexpr int GRID_MAX_TOTAL = 10;

    void onInit() override;
    void recovery() override;
    void clearData() override;

    void resolveEquipPut(const ItemPtr& record);
    void onCanelResolveClick(int slot);

private:
    /// A chosen piece, by the slot that shows it.
    struct Chosen {
        std::string key;
        ItemPtr record;
    };

    void onHide() override;
    void onResolveClick();
    void resolveEquip();
    void takeOut(int slot);
    void letAllGo();
    bool isChosen(const ItemRecord& record) const;
    int putTotal() const;

    std::array<Ref<EquipGrid>, GRID_MAX_TOTAL> grids_;
    std::array<std::optional<Chosen>, GRID_MAX_TOTAL> gridsEquipIndex_;
    std::array<PooledSlot, 2> previews_;
    Ref<EquipSelectView> picker_;
};

} // namespace jade
