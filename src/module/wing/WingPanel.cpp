/*
 * Shows the wing worn beside the next one, and sends the requests that train it. A tap sends one
 * request, or sets autoTraining_, after which Update() sends them until the target level is
 * reached or the means run out. The results come back through setWing(), which stores them without
 * drawing; refreshUI() draws them when the window is shown, or when the bag or the money changes.
 * Each way of ending the training goes through stopTraining() or a second tap on the train button,
 * so that flag and label change together.
 */
#include "module/wing/WingPanel.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/nodes/Stage.h"
#include "manager/CommonEvents.h"
#include "manager/UIManager.h"
#include "module/misc/Tip.h"
#include "module/shop/ShopTables.h"
#include "module/wing/WingTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/StoreEvents.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto featherId = "item_ym";
constexpr int framesPerTraining = 10;
constexpr auto levelUpEffect = "UI/Effect/10018";
constexpr double levelUpSeconds = 1;

/// The feather's row of the shop: what a training's feathers cost when auto-buy pays for them.
RowPtr<ShopRow> featherOffer() {
    // Takes the first match in tab 0. Without one, hasCurrency() is false and currency cannot
    // stand in for feathers.
    for (const auto& [key, row] : excel::Shop)
        if (row->tab == 0 && row->itemId == featherId) return row;
    return nullptr;
}

// Pointers to the two members of a range, so that one loop can print them all.
struct AttrRange {
    std::string_view label;
    std::int64_t AttrBlock::*low;
    std::int64_t AttrBlock::*high;
};

} // namespace

void WingPanel::onInit() {
    find<Button>("Close").setClick(this, &WingPanel::onClose);
    find<Button>("update/Start").setClick(this, &WingPanel::onStart);
    find<Button>("update/Train").setClick(this, &WingPanel::onTrain);
    find<Toggle>("update/autoBuy").setClick(this, &WingPanel::onAutoBuy);
    currAttr_ = RowList(find<Node>("currAttr/Content/Cell"));
    nextAttr_ = RowList(find<Node>("nextAttr/Content/Cell"));
    // The row count serves as the last level, which holds only while the keys run from 1 without a
    // gap.
    topLevel_ = static_cast<int>(excel::Wing.size());
    // Training must not outlive the role: the next one would pay for it.
    EventManager::AddModuleListener(events::gameClearData, {this, &WingPanel::stopTraining});
}

// The old level must still be in wingLv_ when the new one is compared with it, so both values are
// stored last.
void WingPanel::setWing(int wingLv, std::int64_t wingBless, bool isUpdate) {
    if (!isUpdate) {
        // The toggle's own handler ends the training that it paid for.
        find<Toggle>("update/autoBuy").setIsOn(false);
    } else if (wingLv > wingLv_) {
        UISprite::playOn(UIManager::layer(UILayer::topLayer), levelUpEffect, levelUpSeconds, true);
    }
    wingLv_ = wingLv;
    wingBless_ = wingBless;
}

void WingPanel::onShow() {
    setEnabled(true);
    // Training spends feathers or currency, and either changes the cost line, so both events
    // redraw the window.
    listenWhileShown(events::BagChangeNotify, {this, &WingPanel::refreshUI});
    listenWhileShown(events::updateMoney, {this, &WingPanel::refreshUI});
    refreshUI();
}

void WingPanel::onHide() {
    setEnabled(false);
}

// Level 0 has no row by design and gives null quietly; a higher level that lacks one is logged.
RowPtr<WingRow> WingPanel::currentRow() const {
    return wingLv_ > 0 ? excel::Wing.findOrLog(wingLv_) : nullptr;
}

// At level 0 only the next wing is shown, and on the top level only the current one. The training
// block needs both rows: one for its price, the other as something to train towards.
void WingPanel::refreshUI() {
    showTrainLabel();
    const RowPtr<WingRow> current = currentRow();
    find<Node>("currWing").SetActive(current != nullptr);
    find<Node>("currAttr").SetActive(current != nullptr);
    if (current) showWing("currWing", "currAttr", wingLv_, *current);

    const bool isTop = wingLv_ >= topLevel_;
    find<Node>("top").SetActive(isTop);
    const RowPtr<WingRow> next = isTop ? nullptr : excel::Wing.find(wingLv_ + 1);
    find<Node>("nextWing").SetActive(next != nullptr);
    find<Node>("nextAttr").SetActive(next != nullptr);
    find<Node>("update").SetActive(next != nullptr && current != nullptr);
    if (next) showWing("nextWing", "nextAttr", wingLv_ + 1, *next);
    if (!next || !current) return;

    // The bar sits in the next wing's block, but its goal is in the current row: at level 3 it
    // fills towards row 3's blessing, beside the picture of level 4.
    const std::int64_t goal = current->blessing;
    showProgress(find<Image>("nextWing/progressBar/Fill"), find<Text>("nextWing/progressValue"), wingBless_,
                 goal);
    // Held against needed: 12/10 is green and 4/10 red.
    find<Text>("update/costValue")
        .setText(fmt::format("<color={}>{}/{}</color>", hasFeathers(*current) ? "#00FF00" : "#FF0000",
                             BagManager::getPropExistTotal(current->consume_id), current->consume_num));
}

// The name of the attribute block also decides which of the two lists is filled: any name but
// "currAttr" means the next wing's.
void WingPanel::showWing(std::string_view block, std::string_view attrBlock, int level, const WingRow& row) {
    Node& wing = find<Node>(block);
    wing.find<Text>("name").setText(row.name);
    wing.find<Text>("lv").setText(fmt::format("Lv.{}", level));
    wing.find<Image>("icon").setUrl("UI/roleModel/" + row.modeId);
    refreshAttribute(attrBlock == "currAttr" ? currAttr_ : nextAttr_, row);
}

void WingPanel::refreshAttribute(RowList& lines, const WingRow& row) {
    static constexpr AttrRange ranges[] = {{"物防", &AttrBlock::wufangMin, &AttrBlock::wufangMax},
                                           {"魔防", &AttrBlock::mofangMin, &AttrBlock::mofangMax},
                                           {"物攻", &AttrBlock::wugongMin, &AttrBlock::wugongMax},
                                           {"魔攻", &AttrBlock::mogongMin, &AttrBlock::mogongMax},
                                           {"道攻", &AttrBlock::daogongMin, &AttrBlock::daogongMax}};
    // Refilled from nothing on each redraw, or the lines would pile up.
    lines.clear();
    for (const AttrRange& range : ranges) {
        Node& line = lines.add();
        line.find<Text>("attrKey").setText(range.label);
        line.find<Text>("attrValue").setText(fmt::format("{}-{}", row.*range.low, row.*range.high));
    }
}

// The label says what the next tap will do, not what is going on.
void WingPanel::showTrainLabel() {
    find<Text>("update/Train/txtTrian").setText(autoTraining_ ? "取消" : "自动培养");
}

bool WingPanel::hasFeathers(const WingRow& row) const {
    return row.consume_num <= BagManager::getPropExistTotal(row.consume_id);
}

// Prices a whole training, without counting feathers already held: at 5 apiece and 10 needed, it
// asks for 50 even when the bag holds 4.
bool WingPanel::hasCurrency(const WingRow& row) const {
    const RowPtr<ShopRow> offer = featherOffer();
    return offer && PlayerManager::player().currency(offer->moneyType) >= offer->discount * row.consume_num;
}

int WingPanel::autoBuy() const {
    return find<Toggle>("update/autoBuy").isOn() ? 1 : 0;
}

void WingPanel::onStart() {
    const RowPtr<WingRow> row = currentRow();
    // With auto-buy on, a shortage is told here and nothing is sent. A level without a row counts
    // as a shortage.
    if (autoBuy() == 1 && !(row && (hasFeathers(*row) || hasCurrency(*row))))
        return Tip::show("羽毛或元宝不足");
    // Without auto-buy the server says what is short.
    Msg::wingUpgradeWing(autoBuy());
}

void WingPanel::onTrain() {
    const RowPtr<WingRow> row = currentRow();
    // Currency counts here even with auto-buy off. Training then starts, and Update() ends it at
    // its first turn with a tip.
    if (!row || (!hasFeathers(*row) && !hasCurrency(*row))) {
        // One request, so that the server says what is short.
        Msg::wingUpgradeWing(autoBuy());
        return;
    }
    autoTraining_ = !autoTraining_;
    // Fixed at the start, so that a rise can be noticed: begun at level 3, training runs until
    // setWing() has stored 4.
    if (autoTraining_) targetLevel_ = wingLv_ + 1;
    showTrainLabel();
}

void WingPanel::Update() {
    if (!autoTraining_ || Stage::instance().frameCount() % framesPerTraining != 0) return;
    const RowPtr<WingRow> row = currentRow();
    // Checked before the cost, so that nothing is spent on the level after the target.
    if (wingLv_ >= targetLevel_ || !row) return stopTraining();
    // Feathers are enough by themselves, whatever the toggle says; currency is looked at only when
    // they fall short.
    if (hasFeathers(*row)) return Msg::wingUpgradeWing(autoBuy());
    if (autoBuy() == 1) {
        if (hasCurrency(*row)) return Msg::wingUpgradeWing(autoBuy());
        Tip::show("羽毛或元宝不足");
    } else {
        Tip::show("羽毛不足!!");
    }
    // Both shortages end here, or the tip would be shown again every tenth frame.
    stopTraining();
}

// Switching auto-buy on starts nothing; switching it off ends even a training that feathers were
// paying for.
void WingPanel::onAutoBuy(bool on) {
    if (!on) stopTraining();
}

void WingPanel::stopTraining() {
    autoTraining_ = false;
    showTrainLabel();
}

void WingPanel::onClose() {
    // onHide() leaves autoTraining_ as it is, so without this the window could open again with
    // training still on.
    stopTraining();
    hide();
}

} // namespace jade
