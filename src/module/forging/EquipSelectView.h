#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/TabBar.h"
#include "store/ItemRecord.h"

namespace jade {

/// The marker on the picked cell.
inline constexpr PoolType<Node> TYPE_EQUIP_SEL{"TYPE_EQUIP_SEL"};

/// The equipment picker that a window of upgrades embeds: the worn pieces or the bag's pieces as a grid of
/// item slots, narrowed by the host's filter, with one of them picked. The host hands over the records it
/// needs and hears of each pick; the records are the stores' own.
///
///     picker_ = EquipSelectView::create();
///     node().addChild(*picker_);
///     picker_->onInit();
///     picker_->selectCallback = {this, &Host::onPick};
///     ...
///     picker_->setFilterCallBack(canBeRefined);   // redraws, and picks again
///
/// Every redraw gives all its cells back to the pool and takes new ones, so a cell never names a piece for
/// longer than a redraw. What is remembered is the piece: a bag piece by its key, a worn piece by its place.
/// A redraw picks that piece again if it is listed, or else the first cell, and calls the host, unless
/// automatic picking is off (`notDefaultSel`, or any value in `disableClick`). Only a switch between the two
/// lists and `recoverySelect` forget the piece, so a host that changes the filter gets the same piece back
/// whenever it passes.
class EquipSelectView : public Cell<EquipSelectView> {
public:
    static constexpr auto uiPath = "UI/Prefab/forging/equipSelect";

    enum ShowType { BODY = 1, BAG = 2 };
    using Filter = std::function<bool(const ItemRecord&)>;

    void onInit();
    /// Turns to the worn list and redraws. A host calls it whenever it is shown.
    void onShow();
    /// No filter lists every piece. With `isSel` a redraw picks nothing by itself.
    void setFilterCallBack(Filter filterCallFun, bool isSel = false);
    void updateAll() { showGridItemByType(); }
    /// Each redraws only while its list is the one shown.
    void updateBodyEquip();
    void updateBagEquip();

    /// Forgets the pick and the remembered piece, and puts the marker away. The host is not told.
    void recoverySelect();
    /// `recoverySelect`, and every cell goes back to the pool. A host calls it when it hides.
    void recoveryGrid();
    /// Picks a cell as a tap does, and tells the host.
    void gridClick(Grid& cell);

    /// Marks every listed piece for which `isChecked` is true, now and after every redraw, apart from the
    /// pick: a host that gathers several pieces shows them so. An empty function marks none.
    void setCheckMarks(Filter isChecked);
    /// Marks again, after the host's choice changed.
    void updateCheckMarks();

    /// Null while nothing is picked.
    Grid* getSelectGrid() const { return selectGrid_.get(); }

    /// Hears of every pick, with the picked record. It may call `recoverySelect` to refuse the piece.
    Callback<const ItemPtr&> selectCallback;
    /// While it holds any value, a redraw picks nothing by itself; taps still pick.
    std::optional<int> disableClick;

private:
    /// Who a piece is, across redraws.
    struct Identity {
        std::string grid;
        int bodyId = 0;
        int posId = 0;

        static Identity of(const ItemRecord& piece) { return {piece.grid, piece.bodyId, piece.posId}; }
        bool is(const ItemRecord& piece) const;
    };

    void switchTo(ShowType type);
    void showGridItemByType();
    ItemList listed() const;
    void releaseCells();
    void releaseMarker();
    void releaseCheckMarks();
    const ItemPtr& recordOf(const Grid& cell) const;

    ShowType showType_ = BODY;
    TabBar<ShowType> tabs_{{this, &EquipSelectView::switchTo}};
    Filter filterCallFun_;
    bool notDefaultSel_ = false;
    CellList<Grid> gridList_{TYPE_GRID};
    ItemList records_; ///< One for each cell, in step.
    Ref<Grid> selectGrid_;
    Ref<Node> marker_;
    Filter isChecked_;
    std::vector<Ref<Node>> checkMarks_;
    std::optional<Identity> remembered_;
    Ref<Node> container_;
};

} // namespace jade
