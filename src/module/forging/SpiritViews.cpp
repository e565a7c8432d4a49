/*
 * Runs the two spirit tabs, one that raises a piece's spirit level and one that takes the spirit
 * out for points. Drawing starts from the held record and looks up the item and the prices, while
 * the buttons only send the piece's location. Neither level nor points change here: a new state is
 * drawn when updateEquip, updateMimbus or recoveryOldData is called.
 */
#include "module/forging/SpiritViews.h"

#include "component/Widgets.h"
#include "module/forging/EquipLocation.h"
#include "module/forging/ForgingTables.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// An item without a row counts as taking no spirit at all, which gives an empty level bar.
int mostSpirit(const ItemRecord& piece) {
    const auto item = BagManager::getItemDataById(piece.id);
    return item ? item->ghostNum : 0;
}

} // namespace

void InjectionView::onInit() {
    find<Button>("injectSpirit").setClick(this, &InjectionView::onInject);
}

void InjectionView::updateEquip(const ItemPtr& record) {
    if (!take(record)) return;
    const auto item = BagManager::getItemDataById(record_->id);
    const Area area = item ? item->areaOfBody : AREA_NONE;
    const int ghostLv = record_->ghostLv();
    const int ghostNum = item ? item->ghostNum : 0;
    // The key is area * 100 + level, so a piece of area 3 at level 2 looks up 303 here and 302 for
    // its current row. Level 0 has no current row.
    const auto next = excel::equipGhost.find(ghostKey(area, ghostLv + 1));
    const auto current = ghostLv > 0 ? excel::equipGhost.find(ghostKey(area, ghostLv)) : nullptr;
    showNowAttributes(*record_, current.get(), next.get());

    // Prices are filed under the level reached, so level 2 reads row 3. The price is kept in
    // consumeNum_ so that updateMimbus can colour the numbers again when the points change;
    // without a row it stays at the 0 set by recovery.
    if (const auto cost = excel::equipGhostConsume.find(ghostLv + 1)) {
        consumeNum_ = cost->ghostnum;
        find<Text>("consumeNumText").setText(consumeNum_);
        colourNumbers(PlayerManager::getNimbus());
    }
    showLevelBar(ghostLv, ghostNum);

    if (next && ghostLv < ghostNum) {
        find<Node>("Attribute/maxLevel").SetActive(false);
        showNextAttributes(*record_, current.get(), *next);
    } else {
        hideNextAttributes();
    }
    // The table may go on past the item's own limit, so a price written above is replaced by 0
    // here.
    if (ghostLv >= ghostNum) {
        find<Text>("consumeNumText").setText("0");
        find<Node>("Attribute/maxLevel").SetActive(true);
    }
}

void InjectionView::updateMimbus(std::int64_t owned) {
    find<Text>("ownNumText").setText(owned);
    colourNumbers(owned);
}

void InjectionView::colourNumbers(std::int64_t owned) {
    // Owning exactly the price is enough: 50 points cover a cost of 50.
    const Color colour = costColor(consumeNum_ <= owned);
    find<Text>("consumeNumText").setColor(colour);
    find<Text>("ownNumText").setColor(colour);
}

void InjectionView::recovery(bool visible) {
    if (!visible) record_ = nullptr;
    consumeNum_ = 0;
    slot_.release();
    for (const std::string_view part : {"Attribute/nowAttribute", "Attribute/nextAttribute", "slider"})
        find<Node>(part).SetActive(visible);
    for (int line = 1; line <= 5; ++line)
        find<Node>(fmt::format("Attribute/promoteArrows{}", line)).SetActive(visible);
    find<Text>("consumeNumText").setText("0");
    find<Text>("ownNumText").setText(PlayerManager::getNimbus());
    // With consumeNum_ already reset, 0 <= 0 holds and both numbers get the normal colour,
    // whatever the player owns.
    colourNumbers(0);
    find<Node>("Attribute/maxLevel").SetActive(false);
}

void InjectionView::playerEffectByState(int state) {
    if (state == 2) playEffect("gridContainer", "UI/Effect/injectionSuccess");
}

void InjectionView::onInject() {
    if (!record_) return Tip::show("请选择需要注灵装备!");
    const EquipLocation at = EquipLocation::of(*record_);
    Msg::equipGhost(at.type, at.bodyId, at.posId, at.index);
}

void BackLinView::onInit() {
    find<Button>("backSpirit").setClick(this, &BackLinView::onBackSpirit);
}

void BackLinView::updateEquip(const ItemPtr& record) {
    if (!take(record)) return;
    const int ghostLv = record_->ghostLv();
    // Looked up by the level the piece has now, unlike the price of an injection, which goes by
    // the next one.
    const auto yield = excel::equipGhostConsume.find(ghostLv);
    find<Text>("recycleSpiritNumText").setText(yield ? yield->recGhostnum : 0);
    showLevelBar(ghostLv, mostSpirit(*record_));
}

void BackLinView::updateMimbus(std::int64_t owned) {
    find<Text>("ownSpiritNumText").setText(owned);
}

void BackLinView::recovery(bool visible) {
    if (!visible) record_ = nullptr;
    slot_.release();
    find<Node>("slider").SetActive(visible);
    find<Text>("recycleSpiritNumText").setText("0");
    find<Text>("ownSpiritNumText").setText(PlayerManager::getNimbus());
}

void BackLinView::recoveryOldData() {
    // Pointers are compared, so a piece picked after the request, or a newer record of the same
    // piece, is left on the tab. The null test keeps an unset record from matching an empty tab.
    if (oldEquipData_ && oldEquipData_ == record_) recovery(false);
}

void BackLinView::onBackSpirit() {
    if (!record_) return Tip::show("请选择需要回灵装备!");
    oldEquipData_ = record_;
    const EquipLocation at = EquipLocation::of(*record_);
    Msg::equipRecGhost(at.type, at.bodyId, at.posId, at.index);
}

} // namespace jade
