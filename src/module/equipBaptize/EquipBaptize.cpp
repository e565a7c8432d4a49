/*
 * Runs the refine tab: a picked piece becomes the prepared one in EquipBaptizeProxy, requests go
 * out through EquipBaptizeMsg, and the answers come back as events that redraw the lines. The
 * prepared piece is shared state, read both here and when a request is addressed, so it has to be
 * saved before the lines are drawn or a wash is sent. `save_` tells whether a shown result can be
 * kept. While an automatic wash runs, results go to its popup instead of this tab.
 */
#include "module/equipBaptize/EquipBaptize.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/equipBaptize/BaptizeParts.h"
#include "module/equipBaptize/EquipBaptizeMsg.h"
#include "module/equipBaptize/EquipSmartBaptize.h"
#include "module/forging/EquipSelectView.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"

namespace jade {
namespace {

// The same test as in `baptizeEquipPut`, so the picker offers what the slot accepts.
bool baptizeFilterFun(const ItemRecord& record) {
    return EquipBaptizeProxy::isBaptize(record.id);
}

} // namespace

void EquipBaptize::onInit() {
    resetState();
    StoneGroup::init(*this);

    // Each part is attached to its node first and initialised after that.
    grid_ = EquipGrid::create();
    find<Node>("gridNode").addChild(*grid_);
    grid_->onInit();
    attr_ = EquipAttr::create();
    find<Node>("equipAttrNode").addChild(*attr_);
    attr_->onInit();

    find<Button>("normalBaptize").setClick(this, &EquipBaptize::onBaptizeClick);
    find<Button>("saveAttr").setClick(this, &EquipBaptize::onSaveBaptizeAttrClick);
    find<Button>("smartBaptize").setClick(this, &EquipBaptize::onSmartBaptizeClick);
    for (const int kind : {1, 2})
        find<Toggle>(StoneGroup::toggle(kind)).setClick(this, [this, kind](bool isOn) {
            onExpendItem(kind, isOn);
        });
    find<Button>("baptizeDec").setClick(this, [this] {
        TipDecPanel::instance().viewConfigDec("equipBaptize1", find<Node>("baptizeDec"));
    });
    // These stay registered while another tab is selected, as `hideView` does not remove them. The
    // handlers therefore check the prepared piece before they draw a late answer. `clearData` has
    // to remove the same three pairs.
    EventManager::AddModuleListener(events::ResultUpdate, {this, &EquipBaptize::baptizeResultUpdate});
    EventManager::AddModuleListener(events::BaptizeAttrSave, {this, &EquipBaptize::baptizeAttrSave});
    EventManager::AddModuleListener(events::smartBaptizeBaseUpdate,
                                    {this, &EquipBaptize::smartBaptizeBaseUpdate});

    // In this window the picker never picks a piece by itself, in any tab.
    picker_ = EquipBaptizeProxy::getEquipSelectView();
    if (picker_) picker_->disableClick = 1;
    EquipBaptizeProxy::addModelView(*this);
}

// Runs at each selection, also right after `onInit`. The picker is shared with the other tabs, so
// the callback and the filter are set anew here.
void EquipBaptize::recovery() {
    attr_->hideBaseAttr();
    attr_->hideResultAttr();
    EquipBaptizeProxy::clearPrepBaptizeData();
    if (picker_) {
        picker_->recoverySelect();
        EquipBaptizeProxy::setSelectCallback({this, &EquipBaptize::baptizeEquipPut});
        picker_->setFilterCallBack(baptizeFilterFun);
    }
    updateItemTotals();
    // Set by hand, since `choose` moves the toggles without calling `onExpendItem`.
    expendItem_ = 1;
    StoneGroup::choose(*this, 1);
}

void EquipBaptize::hideView() {
    closeSmartBaptize();
    resetState();
    grid_->hideGridEquip();
    EquipBaptizeProxy::clearPrepBaptizeData();
    node().SetActive(false);
}

void EquipBaptize::clearData() {
    if (smartBaptize_) smartBaptize_->stopRun();
    // Undoes the setting made in `onInit`, so the picker does not keep it after this window.
    if (picker_) picker_->disableClick.reset();
    EventManager::RemoveModuleListener(events::ResultUpdate, {this, &EquipBaptize::baptizeResultUpdate});
    EventManager::RemoveModuleListener(events::BaptizeAttrSave, {this, &EquipBaptize::baptizeAttrSave});
    EventManager::RemoveModuleListener(events::smartBaptizeBaseUpdate,
                                       {this, &EquipBaptize::smartBaptizeBaseUpdate});
}

void EquipBaptize::resetState() {
    baptizeId_.clear();
    expendItem_ = 1;
    save_ = false;
    equipData_ = nullptr;
}

// A null or unwashable record leaves the slot as it was and only resets the picker's selection.
// For a new piece, the proxy gets the record before `showBaseLines`, which reads it from there;
// the old result is hidden and `save_` falls, so it cannot be kept for the new piece.
void EquipBaptize::baptizeEquipPut(const ItemPtr& record) {
    if (!record || !EquipBaptizeProxy::isBaptize(record->id)) {
        if (picker_) picker_->recoverySelect();
        return Tip::show("此装备无法洗炼!");
    }
    // The same piece again keeps a shown result, which can still be kept.
    if (EquipBaptizeProxy::isSamePrepareBaptizeEquip(record)) return;
    equipData_ = record;
    EquipBaptizeProxy::savePrepareBaptizeData(record);
    save_ = false;
    grid_->viewGridEquip(record->id, record);
    baptizeId_ = record->id;
    showBaseLines();
    attr_->hideResultAttr();
}

// Hides the stored lines both when no piece is prepared and when the proxy has no lines for it.
void EquipBaptize::showBaseLines() {
    const ItemPtr& prepared = EquipBaptizeProxy::getPrepareBaptizeData();
    const auto lines = prepared ? EquipBaptizeProxy::getEquipBaseBaptize(*prepared) : std::nullopt;
    if (lines)
        attr_->viewBaseAttr(*lines);
    else
        attr_->hideBaseAttr();
}

// The slot and the stone count are tested here, before anything is sent. A false from the request
// means that the piece was not found in its store, and the tab then empties itself.
void EquipBaptize::onBaptizeClick() {
    if (!grid_->isExistItem()) return Tip::show("请放入洗炼装备!");
    if (BagManager::getPropExistTotal(ExpendItem.at(static_cast<std::size_t>(expendItem_ - 1))) <= 0)
        return Tip::show("道具不足!");
    if (!EquipBaptizeMsg::C_EquipBaptize(expendItem_)) dropGonePiece();
}

// `save_` is not cleared on sending but when the server confirms, in `baptizeAttrSave`. After a
// refusal the result can still be kept by another click.
void EquipBaptize::onSaveBaptizeAttrClick() {
    if (!save_ || !grid_->isExistItem()) return;
    if (!EquipBaptizeMsg::C_SaveEquipBaptizeAttr()) dropGonePiece();
}

void EquipBaptize::dropGonePiece() {
    resetState();
    grid_->hideGridEquip();
    EquipBaptizeProxy::clearPrepBaptizeData();
    attr_->hideBaseAttr();
    attr_->hideResultAttr();
    if (picker_) {
        picker_->recoverySelect();
        picker_->updateAll();
    }
}

void EquipBaptize::onSmartBaptizeClick() {
    if (baptizeId_.empty()) return Tip::show("请放入洗炼装备!");
    // The last single result is given up here: its lines go and it can no longer be kept from this
    // tab.
    save_ = false;
    attr_->hideResultAttr();
    EquipSmartBaptize& popup = EquipSmartBaptize::create();
    popup.onInit();
    node().addChild(popup);
    popup.hide();
    popup.show();
    popup.startSmartBaptize(baptizeId_, expendItem_, equipData_);
    smartBaptize_ = popup;
}

// The member is emptied before the popup is told to close, so a second call, or one that comes
// back during the closing, finds nothing to close.
void EquipBaptize::closeSmartBaptize() {
    if (const Ref<EquipSmartBaptize> popup = std::exchange(smartBaptize_, {})) popup->onCloseClick();
}

void EquipBaptize::windowHidden() {
    if (smartBaptize_) smartBaptize_->stopRun();
}

// The toggle that goes off reports too, with false. Ignoring it makes the order of the two calls
// irrelevant: going from 1 to 2 ends with 2 either way.
void EquipBaptize::onExpendItem(int kind, bool isOn) {
    if (isOn) expendItem_ = kind;
}

// During an automatic wash the popup hears each refusal, but a success only if it belongs to the
// prepared piece. Outside of one, a state other than 1 changes nothing: `save_` and the shown
// lines stay.
void EquipBaptize::baptizeResultUpdate(const int& state) {
    if (smartBaptize_ && smartBaptize_->isSmartBaptize()) {
        if (state != 1 || EquipBaptizeProxy::isResultForPrepared()) smartBaptize_->showBaptizeAttr(state);
        return;
    }
    if (state != 1) return;
    // An answer for a piece that is no longer the one in the slot, or that came after the tab let go of it,
    // is not drawn on whatever the slot shows now.
    if (!EquipBaptizeProxy::isResultForPrepared()) return;
    save_ = true;
    attr_->viewResultAttr(EquipBaptizeProxy::getEquipBaptizeResultData());
    updateItemTotals();
}

void EquipBaptize::baptizeAttrSave() {
    // Empty after a tab change or a dropped piece; the confirmation then has nothing to draw on.
    if (!EquipBaptizeProxy::getPrepareBaptizeData()) return;
    showBaseLines();
    attr_->hideResultAttr();
    save_ = false;
    if (picker_) picker_->updateAll();
    // The store may hold a new record after the save. Both references move to it; if the piece has
    // gone, they stay as they are.
    if (ItemPtr fresh = grid_->updateGridEquip()) {
        equipData_ = fresh;
        EquipBaptizeProxy::savePrepareBaptizeData(fresh);
    }
}

// Leaves `save_` and the result lines alone, unlike `baptizeAttrSave`, because the automatic wash
// keeps its results by itself.
void EquipBaptize::smartBaptizeBaseUpdate() {
    showBaseLines();
    if (ItemPtr fresh = grid_->updateGridEquip()) equipData_ = fresh;
}

void EquipBaptize::updateItemTotals() {
    StoneGroup::writeTotals(*this);
}

} // namespace jade
