/*
 * Holds a source and a target piece of equipment, shows the target as it would be with the
 * source's strengthen level, and asks the server to make the transfer. Pieces come in one at a
 * time through updateEquip, which tells source from target by level and builds the preview once
 * both are there. onTransfer goes on only with a filled newData_, so each method that drops a
 * piece empties the preview too.
 */
#include "module/forging/TransferView.h"

#include "component/Widgets.h"
#include "module/forging/EquipLocation.h"
#include "module/forging/ForgingTables.h"
#include "module/misc/Tip.h"
#include "wire/Msg.h"

namespace jade {

void TransferView::onInit() {
    find<Button>("transfer").setClick(this, &TransferView::onTransfer);
}

void TransferView::updateEquip(const ItemPtr& record) {
    // Passing true clears the slots and the price but keeps the pieces, so a second tap can join
    // the first.
    recovery(true);
    if (record && record->strengLv() > 0)
        originalData_ = record;
    else if (record)
        targetData_ = record;

    if (originalData_) showIn(originalSlot_, "originalGridContainer", originalData_);
    if (targetData_) showIn(targetSlot_, "targetGridContainer", targetData_);
    if (!originalData_ || !targetData_) {
        newData_ = {};
        return;
    }

    // Only the strengthen level is taken over: a source at 7 and a target at 0 preview as the
    // target at 7, with its other levels kept. A target without equipData starts from a default
    // one.
    EquipData levels = targetData_->equipData.value_or(EquipData{});
    levels.strengLv = originalData_->strengLv();
    newData_ = {targetData_->id, levels};
    ItemRecord preview = *targetData_;
    preview.equipData = levels;
    showIn(newSlot_, "newGridContainer", makeItem(std::move(preview)));

    // With no row for this level, the 0 that recovery wrote stays as the price.
    if (const auto cost = excel::equipStrengConsume.find(originalData_->strengLv()))
        showCoinsOrIngots(cost->transMoney, cost->transGold);
}

void TransferView::recovery(bool visible) {
    if (!visible) {
        originalData_ = nullptr;
        targetData_ = nullptr;
        newData_ = {};
    }
    recoveryGrid();
    find<Text>("goldNumText").setText("0");
}

void TransferView::recoveryGrid() {
    originalSlot_.release();
    targetSlot_.release();
    newSlot_.release();
}

void TransferView::dropMissing(const std::function<bool(const ItemRecord&)>& isPresent) {
    if (originalData_ && !isPresent(*originalData_)) recoveryOriginalGrid();
    if (targetData_ && !isPresent(*targetData_)) recoveryTargetGrid();
}

void TransferView::recoveryOriginalGrid() {
    originalData_ = nullptr;
    originalSlot_.release();
    recoveryNewGrid();
}

void TransferView::recoveryTargetGrid() {
    targetData_ = nullptr;
    targetSlot_.release();
    recoveryNewGrid();
}

void TransferView::recoveryNewGrid() {
    newSlot_.release();
    newData_ = {};
    find<Text>("goldNumText").setText("0");
}

void TransferView::onTransfer() {
    if (!originalData_) return Tip::show("请选择需要转出装备!");
    if (!targetData_) return Tip::show("请选择需要转入装备!");
    if (newData_.id.empty() || newData_.equipData.strengLv <= 0) return;

    // The bag may have been sorted since the pieces were picked, which moves them to other slots and tells
    // no window: each is found again where it lies now, or let go if it has gone.
    const ItemPtr source = readAgain(*originalData_);
    const ItemPtr target = readAgain(*targetData_);
    // The ids are compared before the recovery calls below, which null the pointers read here.
    const bool sourceStays = source && source->id == originalData_->id;
    const bool targetStays = target && target->id == targetData_->id;
    // Each piece is dropped on its own, so one click clears both when both have gone.
    if (!sourceStays) recoveryOriginalGrid();
    if (!targetStays) recoveryTargetGrid();
    if (!sourceStays || !targetStays) return;

    const EquipLocation from = EquipLocation::of(*source);
    const EquipLocation to = EquipLocation::of(*target);
    Msg::equipStrengTrans(from.type, from.bodyId, from.posId, from.index, to.type, to.bodyId, to.posId,
                          to.index);
}

} // namespace jade
