/*
 * Shows how far a piece is strengthened and what its next level gives and costs, and sends the
 * requests for an attempt or a further count. updateEquip goes from the piece to its item, then to
 * the strengthen rows and the price row. It relies on take having run recovery(true), which
 * switches back on what the previous piece left hidden. onInit must come before the first piece,
 * because it records where the star row stands.
 */
#include "module/forging/StrengthenView.h"

#include "component/Widgets.h"
#include "module/forging/EquipLocation.h"
#include "module/forging/ForgingTables.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int mostStars = 12;
constexpr float starWidth = 34;
constexpr auto noPiece = "请选择强化的装备!";

/// Of the piece's class, or of the player's for a piece that any class may wear.
RowPtr<StrengRow> strengRow(const ItemRow& item, int level) {
    const Job job = item.jobId == JOB_ANY ? PlayerManager::player().job : item.jobId;
    // The level is padded to two digits, so level 7 ends the key in "07".
    return excel::equipStreng.find(strengKey(job, item.areaOfBody, level));
}

} // namespace

void StrengthenView::onInit() {
    // Read once, before showStars moves the row; reading it again later would add one shift to
    // another.
    starsAt_ = find<Node>("imgStar").getPos();
    find<Button>("intensify").setClick(this, &StrengthenView::onIntensify);
    find<Button>("buyTime/buyTime").setClick(this, &StrengthenView::onBuyTime);
}

void StrengthenView::updateEquip(const ItemPtr& record) {
    if (!take(record)) return;
    const auto item = BagManager::getItemDataById(record_->id);
    if (!item) return;
    const int strengLv = record_->strengLv();
    // A piece without equipData has no open stars, and the upper bound matches the twelve star
    // images.
    const int stars = std::clamp(record_->equipData ? record_->equipData->stars : 0, 0, mostStars);
    showStars(stars, strengLv);
    // With 5 open stars and a maximum of 10, the offer appears at level 5, not at level 4, where
    // an open level is left, nor at level 10.
    find<Node>("buyTime").SetActive(strengLv >= stars && strengLv < item->maxStars);

    const int nextLevel = strengLv + 1;
    const auto next = strengRow(*item, nextLevel);
    const auto current = strengLv > 0 ? strengRow(*item, strengLv) : nullptr;
    showNowAttributes(*record_, current.get(), next.get());

    // The item's own maximum decides as well as the table, which may hold rows above it.
    const bool belowTop = strengLv < item->maxStars;
    if (next && belowTop) {
        find<Text>("tips1").setText(fmt::format("强化成功几率：{}%", next->probability));
        showNextAttributes(*record_, current.get(), *next);
    } else {
        hideNextAttributes();
    }

    const auto cost = excel::equipStrengConsume.find(nextLevel);
    if (cost && belowTop) {
        find<Node>("Attribute/maxLevel").SetActive(false);
        find<Text>("guarantee/guaranteeText").setText(fmt::format("{}元宝保证100%成功", cost->successGold));
        showCoinsOrIngots(cost->strengMoney, cost->strengGold);
        Text& price = find<Text>("buyTime/ingotNumText");
        // Coins go first, as in showCoinsOrIngots. If both prices are 0, the text keeps the "0金币"
        // that recovery wrote.
        if (cost->bugMoney > 0)
            price.setText(fmt::format("{}金币", cost->bugMoney));
        else if (cost->bugGold > 0)
            price.setText(fmt::format("{}元宝", cost->bugGold));
    } else {
        find<Text>("goldNumText").setText("0");
        find<Node>("tips1").SetActive(false);
        find<Node>("guarantee").SetActive(false);
        find<Node>("Attribute/maxLevel").SetActive(true);
    }
}

void StrengthenView::showStars(int stars, int strengLv) {
    Node& row = find<Node>("imgStar");
    // Shifts the row by half the width of the hidden stars, which keeps the shown ones centred: 8
    // stars move it by (12 - 8) * 34 / 2 = 68, and 12 leave it in place.
    row.setPos(starsAt_.x + static_cast<float>(mostStars - stars) * starWidth / 2, starsAt_.y);
    for (int star = 1; star <= mostStars; ++star) {
        Image& image = row.find<Image>(fmt::format("imgStart{}", star));
        image.node().SetActive(star <= stars);
        // With 8 stars at level 5, images 1 to 5 are "imgStart", 6 to 8 are "imgStartLight" and 9
        // to 12 are hidden.
        image.setUrl(star <= strengLv ? "UI/Forging/imgStart" : "UI/Forging/imgStartLight", true);
    }
}

void StrengthenView::recovery(bool visible) {
    if (!visible) record_ = nullptr;
    // updateEquip only ever hides "tips1" and "guarantee", so this loop is what brings them back
    // for the next piece.
    for (const std::string_view part : {"imgStar", "tips1", "buyTime", "Attribute/nowAttribute",
                                        "Attribute/nextAttribute", "guarantee", "guarantee/guaranteeText"})
        find<Node>(part).SetActive(visible);
    for (int line = 1; line <= 5; ++line)
        find<Node>(fmt::format("Attribute/promoteArrows{}", line)).SetActive(visible);
    // The slot is not released here, unlike on the spirit tabs: the cell is hidden along with its
    // container until recoveryGrid or a null piece gives it back.
    find<Node>("gridContainer").SetActive(visible);
    find<Node>("Attribute/maxLevel").SetActive(false);
    find<Text>("buyTime/ingotNumText").setText("0金币");
    find<Text>("goldNumText").setText("0");
}

void StrengthenView::playerEffectByState(int state) {
    playEffect("gridContainer", state == 1 ? "UI/Effect/strengthenSuccess" : "UI/Effect/strengthenFail");
}

void StrengthenView::checkBoxRecovery() {
    // recovery does not touch the tick, so it carries over from one piece to the next unless this
    // is called.
    find<Toggle>("guarantee/checkBox").setIsOn(false);
}

void StrengthenView::onIntensify() {
    if (!record_) return Tip::show(noPiece);
    const EquipLocation at = EquipLocation::of(*record_);
    const bool isGold = find<Toggle>("guarantee/checkBox").isOn();
    Msg::equipStreng(at.type, isGold ? 1 : 0, at.bodyId, at.posId, at.index);
}

void StrengthenView::onBuyTime() {
    if (!record_) return Tip::show(noPiece);
    const EquipLocation at = EquipLocation::of(*record_);
    Msg::equipBuyStrNum(at.type, at.bodyId, at.posId, at.index);
}

} // namespace jade
