/*
 * Lists the worn or the bag's pieces as pooled cells and reports each pick to the host. Every
 * change of list, filter or stock runs through one redraw, which reads the stores again, rebuilds
 * the cells and then picks by the same path as a tap. Cells and records are matched by position,
 * so both are replaced together. The pick survives a redraw as the identity of a piece, not as a
 * cell.
 */
#include "module/forging/EquipSelectView.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr auto markerPath = "UI/Prefab/forging/equipSelMark";
constexpr Vec2 markerPos{20, -20};

} // namespace

// A worn piece matches by place alone, so another piece put on there is taken for the same pick.
// For a bag piece, the `bodyId` test keeps a remembered worn piece from matching, and an empty key
// matches nothing.
bool EquipSelectView::Identity::is(const ItemRecord& piece) const {
    if (piece.isWorn()) return bodyId == piece.bodyId && posId == piece.posId;
    return bodyId == 0 && !grid.empty() && grid == piece.grid;
}

void EquipSelectView::onInit() {
    tabs_.add(BODY, find<Toggle>("bodyEquip"));
    tabs_.add(BAG, find<Toggle>("bagEquip"));
    container_ = find<Node>("scrollView/Viewport");
}

void EquipSelectView::onShow() {
    // Back on the worn pieces, the pick is kept.
    showType_ = BODY;
    // The type is set first, so if this selection is reported to `switchTo`, it returns at once
    // and does not forget the piece.
    tabs_.select(BODY);
    showGridItemByType();
}

void EquipSelectView::setFilterCallBack(Filter filterCallFun, bool isSel) {
    filterCallFun_ = std::move(filterCallFun);
    notDefaultSel_ = isSel;
    showGridItemByType();
}

void EquipSelectView::updateBodyEquip() {
    if (showType_ == BODY) showGridItemByType();
}

void EquipSelectView::updateBagEquip() {
    if (showType_ == BAG) showGridItemByType();
}

void EquipSelectView::switchTo(ShowType type) {
    if (showType_ == type) return;
    showType_ = type;
    recoverySelect();
    showGridItemByType();
}

// Filters a copy, so the erasing never touches the store's own worn list.
ItemList EquipSelectView::listed() const {
    ItemList pieces;
    if (showType_ == BODY) {
        if (const ItemList* worn = PlayerManager::equipList()) pieces = *worn;
    } else {
        pieces = BagManager::getEquipList();
    }
    std::erase_if(pieces, [this](const ItemPtr& piece) {
        // Comes before the filter, so the host's filter is not asked about a piece without a
        // configuration row.
        if (!BagManager::getItemDataById(piece->id)) {
            Log::error("装备不在配置中，不列出:{}", piece->id);
            return true;
        }
        return filterCallFun_ && !filterCallFun_(*piece);
    });
    return pieces;
}

void EquipSelectView::showGridItemByType() {
    ItemList pieces = listed();
    // The marker hangs on a cell, so it goes back to its own pool before the cells go back to
    // theirs.
    releaseMarker();
    releaseCells();

    for (const ItemPtr& piece : pieces) {
        Grid& cell = gridList_.add(*container_);
        cell.onInit(piece);
        cell.click = {this, &EquipSelectView::gridClick};
    }
    records_ = std::move(pieces);
    updateCheckMarks();

    // When this returns, no cell is picked, but the remembered piece stays and can be picked by a
    // later redraw.
    if (gridList_.empty() || notDefaultSel_ || disableClick) return;
    std::size_t chosen = 0;
    if (remembered_) {
        const auto found =
            std::ranges::find_if(records_, [this](const ItemPtr& piece) { return remembered_->is(*piece); });
        if (found != records_.end()) chosen = static_cast<std::size_t>(found - records_.begin());
    }
    gridClick(gridList_.at(chosen));
}

// The marker, the cell and the identity are all set before the host is called, because the host
// may refuse the piece through `recoverySelect`, which has to find them in order to clear them.
void EquipSelectView::gridClick(Grid& cell) {
    releaseMarker();
    marker_ = PoolManager::take(TYPE_EQUIP_SEL, markerPath);
    cell.node().addChild(*marker_);
    marker_->setPos(markerPos);
    selectGrid_ = cell;
    // A copy, not a reference into `records_`: a redraw started by the host would clear that list
    // while the record is still in use.
    const ItemPtr record = recordOf(cell);
    remembered_ = Identity::of(*record);
    if (selectCallback) selectCallback(record);
}

void EquipSelectView::recoverySelect() {
    releaseMarker();
    selectGrid_ = {};
    remembered_.reset();
}

void EquipSelectView::recoveryGrid() {
    recoverySelect();
    releaseCells();
}

void EquipSelectView::setCheckMarks(Filter isChecked) {
    isChecked_ = std::move(isChecked);
    updateCheckMarks();
}

// Puts all marks back and starts again, so repeated calls do not pile marks up on a cell. A cell
// that is both picked and checked carries two nodes from the same pool.
void EquipSelectView::updateCheckMarks() {
    releaseCheckMarks();
    if (!isChecked_) return;
    const std::vector<Grid*> cells = gridList_.cells();
    for (std::size_t n = 0; n < cells.size() && n < records_.size(); ++n) {
        if (!isChecked_(*records_[n])) continue;
        Node& mark = PoolManager::take(TYPE_EQUIP_SEL, markerPath);
        cells[n]->node().addChild(mark);
        mark.setPos(markerPos);
        checkMarks_.emplace_back(mark);
    }
}

void EquipSelectView::releaseCheckMarks() {
    for (const Ref<Node>& mark : std::exchange(checkMarks_, {}))
        if (mark) PoolManager::push(TYPE_EQUIP_SEL, *mark);
}

void EquipSelectView::releaseCells() {
    releaseCheckMarks();
    selectGrid_ = {};
    // Unhooked before the cells go back to the pool, so that a pooled cell does not keep calling
    // this picker.
    for (Grid* cell : gridList_.cells()) cell->click = {};
    gridList_.clear();
    records_.clear();
}

void EquipSelectView::releaseMarker() {
    if (const Ref<Node> marker = std::exchange(marker_, {})) PoolManager::push(TYPE_EQUIP_SEL, *marker);
}

// Finds the cell by address, then takes the record at the same position. The returned reference
// holds only until `records_` changes.
const ItemPtr& EquipSelectView::recordOf(const Grid& cell) const {
    const std::vector<Grid*> cells = gridList_.cells();
    const auto place = std::ranges::find(cells, &cell);
    ensure(place != cells.end() && cells.size() == records_.size(),
           "the picked cell is not one of the picker's");
    return records_.at(static_cast<std::size_t>(place - cells.begin()));
}

} // namespace jade
