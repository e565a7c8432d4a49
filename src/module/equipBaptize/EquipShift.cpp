/*
 * Pairs a washed source with an unwashed target, previews the transfer and requests it. The two
 * pieces are kept in EquipBaptizeProxy while the grids and the attribute panel draw them, so the
 * helpers here change model and display together. A piece from the picker goes to one side
 * according to whether it carries washed values, and isMayTargetShift then decides whether the
 * other side may stay. The preview relies on the base lines that showSource builds. After a
 * request both sides stay until the answer event empties them.
 */
#include "module/equipBaptize/EquipShift.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/equipBaptize/BaptizeParts.h"
#include "module/equipBaptize/EquipBaptizeMsg.h"
#include "module/forging/EquipSelectView.h"
#include "module/misc/Tip.h"

namespace jade {
namespace {

// Unwashed pieces pass too, as long as the catalogue allows washing, because the target is chosen
// from the same list.
bool shiftFilterFun(const ItemRecord& record) {
    return EquipBaptizeProxy::isBaptize(record.id);
}

// Two nulls are not the same piece, so an empty side never matches. The grid is compared as well,
// to keep apart bag pieces that share an id.
bool isSamePiece(const ItemPtr& a, const ItemPtr& b) {
    return a && b && a->id == b->id && EquipLocation::of(*a) == EquipLocation::of(*b) && a->grid == b->grid;
}

} // namespace

void EquipShift::onInit() {
    baseGrid_ = EquipGrid::create();
    find<Node>("baseEquipNode").addChild(*baseGrid_);
    baseGrid_->onInit();
    baseGrid_->setId(1);
    targetGrid_ = EquipGrid::create();
    find<Node>("targetEquipNode").addChild(*targetGrid_);
    targetGrid_->onInit();
    targetGrid_->setId(2);
    attr_ = EquipAttr::create();
    find<Node>("equipAttrNode").addChild(*attr_);
    attr_->onInit();
    attr_->setResultTitle("效果预览");
    find<Button>("EquipShift").setClick(this, &EquipShift::onShiftClick);
    find<Button>("EquipShiftDec").setClick(this, [this] {
        TipDecPanel::instance().viewConfigDec("equipBaptize3", find<Node>("EquipShiftDec"));
    });
    EventManager::AddModuleListener(events::shiftBaptizeEquip, {this, &EquipShift::shiftBaptizeEquip});
    picker_ = EquipBaptizeProxy::getEquipSelectView();
    EquipBaptizeProxy::addModelView(*this);
}

void EquipShift::recovery() {
    if (picker_) {
        picker_->recoverySelect();
        EquipBaptizeProxy::setSelectCallback({this, &EquipShift::shiftEquipPut});
        picker_->setFilterCallBack(shiftFilterFun);
    }
    emptyAll();
}

// The chosen pieces are not cleared here: EquipBaptizeProxy::clearData calls this and then forgets
// them itself.
void EquipShift::clearData() {
    EventManager::RemoveModuleListener(events::shiftBaptizeEquip, {this, &EquipShift::shiftBaptizeEquip});
}

// The grids and the panel are used without a null check, so onInit has to have run.
void EquipShift::emptyAll() {
    baseGrid_->hideGridEquip();
    targetGrid_->hideGridEquip();
    attr_->hideBaseAttr();
    attr_->hideResultAttr();
    EquipBaptizeProxy::clearShiftData();
}

void EquipShift::shiftEquipPut(const ItemPtr& record) {
    if (!record || !EquipBaptizeProxy::isBaptize(record->id)) {
        if (picker_) picker_->recoverySelect();
        return Tip::show("此装备无法转移!");
    }
    // These are copies taken before the new piece is stored, so below they still name the previous
    // source and target.
    const auto [source, target] = EquipBaptizeProxy::getShiftEquipData();
    if (isSamePiece(record, source) || isSamePiece(record, target)) return;

    if (EquipBaptizeProxy::isExistBaptize(*record)) {
        showSource(record);
        // An empty target fails the test as well, and dropping it then only makes sure that no
        // result is shown.
        if (!EquipBaptizeProxy::isMayTargetShift(record, target))
            dropTarget();
        else
            showPreview();
    } else {
        targetGrid_->viewGridEquip(record->id, record);
        EquipBaptizeProxy::setShiftTargetEquipData(record);
        // A target with a different areaOfBody, for one, empties the source and stays itself.
        if (!EquipBaptizeProxy::isMayTargetShift(source, record))
            dropSource();
        else
            showPreview();
    }
}

void EquipShift::showSource(const ItemPtr& record) {
    baseGrid_->viewGridEquip(record->id, record);
    EquipBaptizeProxy::setShiftBaseEquipData(record);
    // This call also stores the lines as the model's base lines, so it has to come before
    // showPreview.
    if (const auto lines = EquipBaptizeProxy::getEquipBaseBaptize(*record))
        attr_->viewBaseAttr(*lines);
    else
        attr_->hideBaseAttr();
}

void EquipShift::dropSource() {
    baseGrid_->hideGridEquip();
    attr_->hideBaseAttr();
    attr_->hideResultAttr();
    EquipBaptizeProxy::clearShiftBaseData();
}

// The base lines stay on show, since they belong to the source.
void EquipShift::dropTarget() {
    targetGrid_->hideGridEquip();
    attr_->hideResultAttr();
    EquipBaptizeProxy::clearShiftTargetData();
}

void EquipShift::showPreview() {
    const auto [source, target] = EquipBaptizeProxy::getShiftEquipData();
    if (!source || !target) return;
    attr_->viewResultAttr(EquipBaptizeProxy::getEquipShiftResultData(*target), false);
}

void EquipShift::onShiftClick() {
    const auto [source, target] = EquipBaptizeProxy::getShiftEquipData();
    if (!baseGrid_->isExistItem() || !targetGrid_->isExistItem() || !source || !target) return;
    // Both are found again where they lie now; one that has gone or changed is let go, with nothing sent.
    const ItemPtr from = EquipBaptizeProxy::findStored(*source);
    const ItemPtr to = EquipBaptizeProxy::findStored(*target);
    // A piece can still be in its place and yet have changed: the source must still carry washed
    // values and the target must still have none.
    const bool sourceStays = from && EquipBaptizeProxy::isExistBaptize(*from);
    const bool targetStays = to && !EquipBaptizeProxy::isExistBaptize(*to);
    if (!sourceStays) dropSource();
    if (!targetStays) dropTarget();
    // The two flags are tested first, so from and to are both present when the pair is checked. If
    // both stay but no longer fit each other, neither is dropped and nothing is sent.
    if (!sourceStays || !targetStays || !EquipBaptizeProxy::isMayTargetShift(from, to)) {
        if (picker_) picker_->updateAll();
        return;
    }
    EquipBaptizeMsg::C_EquipShift(EquipLocation::of(*from), EquipLocation::of(*to));
}

void EquipShift::shiftBaptizeEquip() {
    emptyAll();
    if (picker_) picker_->updateAll();
}

} // namespace jade
