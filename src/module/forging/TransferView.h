#pragma once

#include "module/forging/ForgingTabView.h"

namespace jade {

/// The transfer tab: a source with strengthen levels, a target at level 0, the target as it would be with
/// the source's levels, and the price. A tap on a strengthened piece makes it the source, on any other the
/// target.
class TransferView : public ForgingTabView {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/transfer";
    static TransferView& create() { return build<TransferView>(); }

    void onInit() override;
    void updateEquip(const ItemPtr& record) override;
    void recovery(bool visible = false) override;
    void recoveryGrid() override;
    /// The source, then the target.
    ItemList getSelectEquipData() const override { return {originalData_, targetData_}; }
    /// The source and the target each go, with the preview, when they are missing.
    void dropMissing(const std::function<bool(const ItemRecord&)>& isPresent) override;

    void recoveryOriginalGrid();
    void recoveryTargetGrid();
    void recoveryNewGrid();

private:
    /// The preview: the target's id and levels but for the source's strengthen level.
    struct Preview {
        std::string id;
        EquipData equipData;
    };

    void onTransfer();

    ItemPtr originalData_, targetData_;
    Preview newData_;
    PooledSlot originalSlot_, targetSlot_, newSlot_;
};

} // namespace jade
