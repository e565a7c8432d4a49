/*
 * Gathers pieces into numbered slots, asks for all of them to be broken down at once and empties
 * the slots when the answer event arrives. gridsEquipIndex_ holds the choices and grids_ draws
 * them, so the two are changed together, slot by slot. The picker learns what is checked by asking
 * isChosen, and has to be told to refresh after a change. onInit must run before recovery, since
 * it is what fetches the picker.
 */
#include "module/equipBaptize/EquipResolve.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/equipBaptize/BaptizeParts.h"
#include "module/equipBaptize/EquipBaptizeMsg.h"
#include "module/forging/EquipSelectView.h"
#include "module/misc/Tip.h"

#include <fmt/format.h>

namespace jade {
namespace {

/// Who a piece is: its id and its place, a bag piece by its key, which a sort does not change.
std::string keyOf(const ItemRecord& record) {
    // The type is part of the key, so a worn piece and a bag piece with the same id stay apart.
    const EquipLocation at = EquipLocation::of(record);
    return at.type == EquipLocation::WORN
               ? fmt::format("{}_{}_{}_{}", record.id, at.type, at.bodyId, at.posId)
               : fmt::format("{}_{}_{}", record.id, at.type, record.grid);
}

bool resolveFilterFun(const ItemRecord& record) {
    return EquipBaptizeProxy::isMayResolve(record);
}

} // namespace

void EquipResolve::onInit() {
    Node& place = find<Node>("EquipGridNode");
    for (int n = 1; n <= GRID_MAX_TOTAL; ++n) {
        EquipGrid& grid = EquipGrid::create();
        place.addChild(grid);
        grid.onInit();
        // Slot numbers run from 1 and the arrays from 0, so slot 10 is index 9.
        grid.setId(n);
        grid.setClickCB({this, &EquipResolve::onCanelResolveClick});
        grids_.at(static_cast<std::size_t>(n - 1)) = grid;
    }
    for (std::size_t n = 0; n < previews_.size(); ++n) {
        Grid& cell = previews_.at(n).in(find<Node>(fmt::format("PreviewNode_{}", n + 1)));
        // The cells follow the order of ExpendItem, and at() would throw if previews_ grew longer
        // than that list.
        cell.onInit(GridSlotData{.id = std::string(ExpendItem.at(n))});
        cell.node().SetActive(true);
    }
    find<Button>("resolve").setClick(this, &EquipResolve::onResolveClick);
    find<Button>("resolveDec").setClick(this, [this] {
        TipDecPanel::instance().viewConfigDec("equipBaptize2", find<Node>("resolveDec"));
    });
    // clearData removes the listener by the same object and method pair. It gets called because
    // the tab is registered with the model below.
    EventManager::AddModuleListener(events::ResolveEquip, {this, &EquipResolve::resolveEquip});
    picker_ = EquipBaptizeProxy::getEquipSelectView();
    EquipBaptizeProxy::addModelView(*this);
}

void EquipResolve::recovery() {
    if (picker_) {
        picker_->recoverySelect();
        EquipBaptizeProxy::setSelectCallback({this, &EquipResolve::resolveEquipPut});
        // The callback captures this tab while the picker is shared, so onHide and clearData both
        // replace it with an empty one.
        picker_->setCheckMarks([this](const ItemRecord& record) { return isChosen(record); });
        picker_->setFilterCallBack(resolveFilterFun);
    }
    letAllGo();
}

void EquipResolve::onHide() {
    letAllGo();
    if (picker_) picker_->setCheckMarks({});
}

void EquipResolve::clearData() {
    EventManager::RemoveModuleListener(events::ResolveEquip, {this, &EquipResolve::resolveEquip});
    letAllGo();
    if (picker_) picker_->setCheckMarks({});
}

// Keys are compared, not pointers, so a fresh record of a chosen piece is still recognised.
bool EquipResolve::isChosen(const ItemRecord& record) const {
    const std::string key = keyOf(record);
    return std::ranges::any_of(gridsEquipIndex_,
                               [&key](const auto& chosen) { return chosen && chosen->key == key; });
}

int EquipResolve::putTotal() const {
    return static_cast<int>(
        std::ranges::count_if(gridsEquipIndex_, [](const auto& chosen) { return chosen.has_value(); }));
}

void EquipResolve::resolveEquipPut(const ItemPtr& record) {
    if (!record) return;
    if (picker_) picker_->recoverySelect();
    const std::string key = keyOf(*record);
    const auto chosen =
        std::ranges::find_if(gridsEquipIndex_, [&key](const auto& held) { return held && held->key == key; });
    // Choosing a piece a second time takes it out. This comes before the limit test, so it still
    // works with all ten slots full.
    if (chosen != gridsEquipIndex_.end())
        return takeOut(static_cast<int>(chosen - gridsEquipIndex_.begin()) + 1);
    if (putTotal() >= GRID_MAX_TOTAL) return Tip::show("已达最大分解数量!");
    if (!EquipBaptizeProxy::isMayResolve(*record)) return Tip::show("此装备无法分解!");

    // The limit test above leaves at least one free slot, so the search always finds one. With
    // slots 1 and 3 taken, the piece goes into slot 2.
    const auto empty =
        std::ranges::find_if(gridsEquipIndex_, [](const auto& held) { return !held.has_value(); });
    const auto slot = static_cast<std::size_t>(empty - gridsEquipIndex_.begin());
    *empty = Chosen{key, record};
    grids_.at(slot)->viewGridEquip(record->id, record);
    if (picker_) picker_->updateCheckMarks();
}

void EquipResolve::onCanelResolveClick(int slot) {
    // takeOut indexes with at(), which would throw for a slot of 0 or 11, so such numbers stop
    // here along with empty slots.
    if (slot < 1 || slot > GRID_MAX_TOTAL || !gridsEquipIndex_.at(static_cast<std::size_t>(slot - 1))) return;
    takeOut(slot);
}

void EquipResolve::takeOut(int slot) {
    // The choice is dropped before the marks are refreshed, because isChosen reads this array.
    gridsEquipIndex_.at(static_cast<std::size_t>(slot - 1)).reset();
    grids_.at(static_cast<std::size_t>(slot - 1))->hideGridEquip();
    if (picker_) picker_->updateCheckMarks();
}

void EquipResolve::letAllGo() {
    for (int n = 1; n <= GRID_MAX_TOTAL; ++n) {
        gridsEquipIndex_.at(static_cast<std::size_t>(n - 1)).reset();
        // The grid may be absent, but the choice is cleared either way.
        if (EquipGrid* grid = grids_.at(static_cast<std::size_t>(n - 1)).get()) grid->hideGridEquip();
    }
    if (picker_) picker_->updateCheckMarks();
}

void EquipResolve::onResolveClick() {
    if (putTotal() == 0) return;
    // The window hears of no change in the bag, so a sort, a sale or a hidden window may have moved a piece:
    // each is found again where it lies now, and one that has gone, or changed so that it can no longer be
    // broken down, is let go with nothing sent.
    std::vector<EquipLocation> pieces;
    // The loop goes on after a missing piece, so one click drops all the stale ones. Those still
    // good keep their slots, and a further click can send them.
    bool allThere = true;
    for (int n = 1; n <= GRID_MAX_TOTAL; ++n) {
        const auto& chosen = gridsEquipIndex_.at(static_cast<std::size_t>(n - 1));
        if (!chosen) continue;
        const ItemPtr stored = EquipBaptizeProxy::findStored(*chosen->record);
        if (stored && EquipBaptizeProxy::isMayResolve(*stored)) {
            // The location is read from the piece as stored now, not from the record kept when it
            // was chosen.
            pieces.push_back(EquipLocation::of(*stored));
            continue;
        }
        allThere = false;
        takeOut(n);
    }
    if (!allThere) {
        if (picker_) picker_->updateAll();
        return;
    }
    // The slots stay filled after sending; resolveEquip empties them when the answer event comes.
    EquipBaptizeMsg::C_ResolveEquip(pieces);
}

void EquipResolve::resolveEquip() {
    letAllGo();
    if (picker_) picker_->updateAll();
}

} // namespace jade
