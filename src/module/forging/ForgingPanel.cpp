/*
 * Hosts four upgrade tabs around one shared equipment picker. Choosing a tab resets its view and
 * gives the picker that tab's filter; the picker redraws, and each pick comes back through
 * `onSelectEquip`, which hands it to the view of the current tab or refuses it. Views are built
 * when their tab is first chosen, so any of them may be null. The static handlers pass server
 * results and store changes on to the built views, and do nothing while the window is not shown.
 */
#include "module/forging/ForgingPanel.h"

#include "component/Widgets.h"
#include "module/forging/EquipSelectView.h"
#include "module/forging/SpiritViews.h"
#include "module/forging/StrengthenView.h"
#include "module/forging/TransferView.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

bool isOutsideFurnace(const ItemRow& item) {
    return BagManager::isNotFurnace(item.areaOfBody);
}

// Serves both strengthening and transfer. A piece without a configuration row fails here, as in
// the other filters.
bool strengthenFilterFun(const ItemRecord& piece) {
    const auto item = BagManager::getItemDataById(piece.id);
    return item && item->maxStars > 0 && isOutsideFurnace(*item);
}

bool injectionFilterFun(const ItemRecord& piece) {
    const auto item = BagManager::getItemDataById(piece.id);
    return item && item->ghostNum > 0 && isOutsideFurnace(*item);
}

// Asks for the level the piece has now, where injection asks for the `ghostNum` of its
// configuration. A piece with `ghostNum` 5 and level 0 is listed for injection but not here.
bool backLinFilterFun(const ItemRecord& piece) {
    const auto item = BagManager::getItemDataById(piece.id);
    return item && piece.ghostLv() > 0 && isOutsideFurnace(*item);
}

// Ties a tab to its toggle, the pieces it lists, and whether the picker may choose one without a
// tap.
struct TabRow {
    int id;
    std::string_view toggle;
    bool (*filter)(const ItemRecord&);
    bool picksByItself;
};

constexpr TabRow tabList[] = {
    {ForgingPanel::STRENGTHEN, "btnToggle/btnIntensify", strengthenFilterFun, true},
    {ForgingPanel::TRANSFER, "btnToggle/btnTransfer", strengthenFilterFun, false},
    {ForgingPanel::INJECTION, "btnToggle/btnInjectSpirit", injectionFilterFun, true},
    {ForgingPanel::BACK_SPIRIT, "btnToggle/btnBackSpirit", backLinFilterFun, true},
};

// The 0 that `onShow` uses for no tab has no row and fails the check, so it must not be passed
// here.
const TabRow& rowOf(int index) {
    const auto found = std::ranges::find(tabList, index, &TabRow::id);
    ensure(found != std::end(tabList), "the forging window has no tab {}", index);
    return *found;
}

/// Whether a worn piece is still worn, as it was, after the worn list changed. A bag piece is not asked
/// about.
bool stillWorn(const ItemRecord& piece) {
    if (!piece.isWorn()) return true;
    const ItemPtr worn = PlayerManager::getEquipByArea(static_cast<Area>(piece.bodyId), piece.posId);
    // An empty place, or a piece with another id in it, counts as gone.
    return worn && worn->id == piece.id;
}

/// Whether a bag piece is still in the bag after it changed. A worn piece is not asked about.
bool stillInBag(const ItemRecord& piece) {
    return piece.isWorn() || BagManager::getItemDataByGrid(piece.grid);
}

} // namespace

ForgingPanel::ForgingPanel() = default;
ForgingPanel::~ForgingPanel() = default;

// Builds the picker but none of the tab views; `buildView` adds each of those when its tab is
// first chosen.
void ForgingPanel::onInit() {
    for (const TabRow& row : tabList) tabs_.add(row.id, find<Toggle>(row.toggle));
    find<Button>("commonModule/Close").setClick(this, &ForgingPanel::hide);
    picker_ = EquipSelectView::create();
    node().addChild(*picker_);
    picker_->onInit();
    picker_->selectCallback = {this, &ForgingPanel::onSelectEquip};
    selectIndex_ = STRENGTHEN;
}

void ForgingPanel::onShow() {
    // No tab takes what the picker picks as it redraws under the filter that it holds, none at the first
    // showing, so that a piece which the first tab cannot take is not refused with a toast as the window
    // opens. The window always opens on its first tab, even when that was the last one shown.
    selectIndex_ = 0;
    picker_->onShow();
    // `tabClick` ignores the tab that is already current, so the 0 set above is what lets the
    // first tab be set up again at each showing.
    tabs_.select(STRENGTHEN);
}

// Empties the built views first and then the picker, so no cells stay out of the pool while the
// window is hidden.
void ForgingPanel::onHide() {
    for (const int index : {STRENGTHEN, TRANSFER, INJECTION, BACK_SPIRIT})
        if (ForgingTabView* view = viewOf(index)) view->recoveryGrid();
    picker_->recoveryGrid();
}

void ForgingPanel::tabClick(int index) {
    if (index != selectIndex_) onSelectTabByIndex(index);
}

// The order matters. The index is set first because the picker may pick during this call, and
// `onSelectEquip` chooses the view by that index. The filter is set last because its redraw fills
// the view; a `recovery` after it would wipe the piece just picked.
void ForgingPanel::onSelectTabByIndex(int index) {
    const TabRow& row = rowOf(index);
    selectIndex_ = index;
    for (const TabRow& other : tabList) {
        ForgingTabView* view = viewOf(other.id);
        if (!view) continue;
        // The chosen view is hidden too and shown again below; only the other views give up their
        // cells here.
        view->hide();
        if (other.id != index) view->recoveryGrid();
    }
    ForgingTabView& view = buildView(index);
    view.recovery();
    view.show();
    // The picker's flag has the opposite sense: true stops it from picking by itself. Transfer
    // therefore passes true and waits for a tap, while the other three tabs get a piece at once if
    // one is listed.
    picker_->setFilterCallBack(row.filter, !row.picksByItself);
}

// Runs inside the picker's `gridClick`, after the marker is placed, so a refusal has to take the
// marker away again. With the index at 0 no case matches and the pick reaches no view.
void ForgingPanel::onSelectEquip(const ItemPtr& record) {
    const auto item = BagManager::getItemDataById(record->id);
    const auto refuse = [this](std::string_view why) {
        picker_->recoverySelect();
        Tip::show(why);
    };
    switch (selectIndex_) {
    case STRENGTHEN:
        if (!item || item->maxStars <= 0) return refuse("此装备不能强化!");
        if (strengthen_) {
            strengthen_->updateEquip(record);
            strengthen_->checkBoxRecovery();
        }
        break;
    case TRANSFER:
        // No test of its own: transfer takes whatever the picker's filter let through.
        if (transfer_) transfer_->updateEquip(record);
        break;
    case INJECTION:
        if (!item || item->ghostNum <= 0) return refuse("此装备不能注灵!");
        if (injection_) injection_->updateEquip(record);
        break;
    case BACK_SPIRIT:
        if (record->ghostLv() <= 0) return refuse("此装备不能回灵!");
        if (backSpirit_) backSpirit_->updateEquip(record);
        break;
    default: break;
    }
}

// Only the current tab is checked. Each test answers true for pieces of the other store, so a
// change in the bag does not drop a worn piece, nor the reverse.
void ForgingPanel::dropMissing(bool isBagChange) {
    if (ForgingTabView* view = viewOf(selectIndex_)) view->dropMissing(isBagChange ? stillInBag : stillWorn);
}

// Null for a tab that has not been built yet, and for index 0.
ForgingTabView* ForgingPanel::viewOf(int index) const {
    switch (index) {
    case STRENGTHEN: return strengthen_.get();
    case TRANSFER: return transfer_.get();
    case INJECTION: return injection_.get();
    case BACK_SPIRIT: return backSpirit_.get();
    default: return nullptr;
    }
}

// Each member is assigned before the view's `onInit` runs, so `viewOf` finds it from then on and a
// second call returns the same view.
ForgingTabView& ForgingPanel::buildView(int index) {
    if (ForgingTabView* view = viewOf(index)) return *view;
    const auto place = [this](auto& view) -> ForgingTabView& {
        node().addChild(view);
        view.onInit();
        return view;
    };
    switch (index) {
    case STRENGTHEN: return place(*(strengthen_ = StrengthenView::create()));
    case TRANSFER: return place(*(transfer_ = TransferView::create()));
    case INJECTION: return place(*(injection_ = InjectionView::create()));
    // Stands for the spirit recovery tab; `rowOf` has already rejected any number outside the
    // table before this is reached.
    default: return place(*(backSpirit_ = BackLinView::create()));
    }
}

// Takes a pointer to the member so that one test covers both cases: the result is null when the
// window is not shown or the tab was never opened.
template <class View>
View* ForgingPanel::builtView(Ref<View> ForgingPanel::*view) {
    ForgingPanel* window = ifShown();
    return window ? (window->*view).get() : nullptr;
}

void ForgingPanel::playerEffectByState(int state) {
    // State 2 belongs to injection alone: if that view is not built, the effect is dropped and not
    // passed to strengthening. Any other state, such as 1, goes to strengthening.
    if (state == 2) {
        if (InjectionView* view = builtView(&ForgingPanel::injection_)) view->playerEffectByState(state);
    } else if (StrengthenView* view = builtView(&ForgingPanel::strengthen_)) {
        view->playerEffectByState(state);
    }
}

// Like the result handlers below, reaches its view even while another tab is current; `setNimbus`
// goes by the current tab instead.
void ForgingPanel::strengthenRefreshEquip() {
    if (StrengthenView* view = builtView(&ForgingPanel::strengthen_)) view->refreshEquip();
}

void ForgingPanel::ghostEquip() {
    if (InjectionView* view = builtView(&ForgingPanel::injection_)) view->refreshEquip();
}

void ForgingPanel::strengTransEquip() {
    if (TransferView* view = builtView(&ForgingPanel::transfer_)) view->recovery(false);
}

void ForgingPanel::equipRecGhost() {
    if (BackLinView* view = builtView(&ForgingPanel::backSpirit_)) view->recoveryOldData();
}

void ForgingPanel::setNimbus(std::int64_t nimbus) {
    ForgingPanel* window = ifShown();
    if (!window || (window->selectIndex_ != INJECTION && window->selectIndex_ != BACK_SPIRIT)) return;
    if (ForgingTabView* view = window->viewOf(window->selectIndex_)) view->updateMimbus(nimbus);
}

// The list passed in is not used: the picker reads the bag store itself, so the store must be up
// to date before this call.
void ForgingPanel::updateBagEquip(const ItemList&) {
    ForgingPanel* window = ifShown();
    if (!window) return;
    window->picker_->updateBagEquip();
    // Comes after the redraw, which may pick a piece and hand it to the view, so the check covers
    // what the view holds in the end.
    window->dropMissing(true);
}

// If another piece now sits in the same place, the picker picks it again by place, while
// `dropMissing` compares the id of whatever piece the view still holds.
void ForgingPanel::updateBodyEquip(const ItemList&) {
    ForgingPanel* window = ifShown();
    if (!window) return;
    window->picker_->updateBodyEquip();
    window->dropMissing(false);
}

} // namespace jade
