/*
 * Draws the boss list of one of three tabs and the details of the chosen boss. recovery stores the
 * tab in showType_, clears that tab's cached list and queries the server; the update event then
 * runs fillList, which builds the cells in batches. The first cell is selected through
 * updateBoosInfo, the same method that a tap on a cell reaches as an event. It keeps a copy of the
 * entry and fills the block of the current tab, whose buttons later act on killBoss_,
 * transferMaps_ and challengeFuben_. hide empties showType_, after which list and bag events are
 * ignored.
 */
#include "module/battleBoos/BattleBoosViewPanel.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosMsg.h"
#include "module/common/TipDecPanel.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopPanel.h"
#include "store/BagManager.h"
#include "store/StoreEvents.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto content = "BossList/Viewport/Content";
constexpr auto levelText = "BossContainer/bossLv";
constexpr auto refreshText = "BossContainer/refreshTime";
constexpr auto dropTitle = "BossContainer/bossrewardTitle";
constexpr auto dropList = "BossContainer/dropList/Viewport/Content";
constexpr auto bodyNode = "BossContainer/Bg/bodyNode";
constexpr auto killContent = "BossContainer/killContent";
constexpr auto fieldContent = "BossContainer/fieldContent";
constexpr auto userContent = "BossContainer/userContent";
constexpr auto superBlock = "BossContainer/fieldContent/superBoss";
constexpr auto red = "FF0000FF";
constexpr auto white = "FFFFFFFF";
/// Cells made at once; the rest follow one every second frame.
constexpr int firstBatch = 10;
constexpr int firstUserBatch = 8;
/// The figure faces the viewer.
constexpr int facingWay = 4;
constexpr float helpWidth = 200;

// The color is the hex digits alone; the format adds the leading # and closes the tag.
std::string coloured(std::string_view color, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

// The index counts from 0 but the nodes from 1: index 0 gives a path ending in transfer_1, index 2
// one ending in transfer_3.
std::string transferButton(std::size_t index) {
    return fmt::format("{}/transfer_{}", killContent, index + 1);
}

std::size_t listLength(BoosShowType type) {
    switch (type) {
    case BoosShowType::kill: return BattleBoosProxy::getKillDataLen();
    case BoosShowType::field: return BattleBoosProxy::getFieldDataLen();
    case BoosShowType::user: return BattleBoosProxy::getUserBossDataLen();
    }
    // A value outside the three cases counts as an empty list, which makes fillList return early.
    return 0;
}

// The number is the one that the creator hands to addCell, passed on unchanged. The result may be
// null, so the caller has to check it.
const BossListEntry* listEntry(BoosShowType type, std::size_t number) {
    switch (type) {
    case BoosShowType::kill: return BattleBoosProxy::getKillDataByIndex(number);
    case BoosShowType::field: return BattleBoosProxy::geFieldDataByIndex(number);
    case BoosShowType::user: return BattleBoosProxy::geUserBossDataByIndex(number);
    }
    return nullptr;
}

} // namespace

void BattleBoosViewPanel::onInit() {
    for (std::size_t index = 0; index < maxExistMap; ++index)
        find<Button>(transferButton(index)).setClick(this, [this, index] {
            // The map is read at the tap, not at the binding: the buttons are bound once here,
            // while viewKillContent rewrites transferMaps_ for each boss chosen.
            onTransfer(transferMaps_.at(index));
        });
    find<Button>(fmt::format("{}/Challenge", userContent)).setClick(this, &BattleBoosViewPanel::onChallenge);
    find<Button>(fmt::format("{}/quickBuy", userContent)).setClick(this, &BattleBoosViewPanel::onQuickBuy);
    find<Button>(fmt::format("{}/help", superBlock)).setClick(this, &BattleBoosViewPanel::onHelp);
    EventManager::AddModuleListener(events::updateKillUpdate, {this, &BattleBoosViewPanel::updateKillUpdate});
    EventManager::AddModuleListener(events::updateFieldUpdate,
                                    {this, &BattleBoosViewPanel::updateFieldUpdate});
    EventManager::AddModuleListener(events::updateUserBossUpdate,
                                    {this, &BattleBoosViewPanel::updateUserBossUpdate});
    EventManager::AddModuleListener(events::updateBoosInfo, {this, &BattleBoosViewPanel::updateBoosInfo});
    EventManager::AddModuleListener(events::BagChangeNotify, {this, &BattleBoosViewPanel::onBagChange});
    BattleBoosProxy::addModelView(*this);
    // Blanks the texts and hides the transfer and quick-buy buttons, so that the prefab's own
    // contents do not show before a boss is chosen.
    hide();
}

void BattleBoosViewPanel::recovery(std::optional<BoosShowType> showType) {
    showType_ = showType;
    // At most one of the three blocks is active, and none when showType is empty.
    find<Node>(killContent).SetActive(showType == BoosShowType::kill);
    find<Node>(fieldContent).SetActive(showType == BoosShowType::field);
    find<Node>(userContent).SetActive(showType == BoosShowType::user);
    switch (showType.value_or(BoosShowType::kill)) {
    case BoosShowType::kill:
        // The cached list goes before the query is sent, so that the old entries are not taken for
        // the new reply.
        BattleBoosProxy::clearkillData();
        BattleBoosMsg::C_KillBoosQuery();
        break;
    case BoosShowType::field:
        BattleBoosProxy::clearFieldData();
        BattleBoosMsg::C_FieldBoosQuery();
        break;
    case BoosShowType::user:
        BattleBoosProxy::clearUserBossData();
        BattleBoosMsg::C_UserBossQuery();
        break;
    }
}

/// The selected entry stays: a bag change looks at it.
void BattleBoosViewPanel::hide() {
    // Creation must stop before the cells are cleared, or the creator would go on adding cells to
    // the emptied list in later frames.
    creator_.stopCreate();
    cells_.clear();
    // With no tab stored, fillList drops a reply that comes late, addCell finds no entry and
    // onBagChange does nothing.
    showType_.reset();
    selectCell_ = nullptr;
    drops_.clear();
    for (std::size_t index = 0; index < maxExistMap; ++index)
        find<Node>(transferButton(index)).SetActive(false);
    find<Text>(levelText).setText("0级");
    find<Text>(refreshText).setText("0分钟");
    find<Image>(fmt::format("{}/sliderValue/Fill", superBlock)).setFillAmount(0);
    find<Text>(fmt::format("{}/sliderTime", superBlock)).setText("0/0");
    find<Text>(fmt::format("{}/refreshScene", fieldContent)).setText("");
    find<Text>(fmt::format("{}/needScrol", userContent)).setText("");
    find<Text>(fmt::format("{}/challengeLv", userContent)).setText("");
    find<Text>(fmt::format("{}/zhuanshenLv", userContent)).setText("");
    find<Node>(fmt::format("{}/quickBuy", userContent)).SetActive(false);
}

void BattleBoosViewPanel::clearData() {
    creator_.stopCreate();
    // hide leaves the figure alone, so it goes back to the pool here. The exchange empties model_
    // first, so that the view keeps no reference to a figure that the pool may hand out again.
    if (const Ref<UISprite> model = std::exchange(model_, {})) PoolManager::push(TYPE_UI_SPRITE, *model);
    hide();
    EventManager::RemoveModuleListener(events::updateKillUpdate,
                                       {this, &BattleBoosViewPanel::updateKillUpdate});
    EventManager::RemoveModuleListener(events::updateFieldUpdate,
                                       {this, &BattleBoosViewPanel::updateFieldUpdate});
    EventManager::RemoveModuleListener(events::updateUserBossUpdate,
                                       {this, &BattleBoosViewPanel::updateUserBossUpdate});
    EventManager::RemoveModuleListener(events::updateBoosInfo, {this, &BattleBoosViewPanel::updateBoosInfo});
    EventManager::RemoveModuleListener(events::BagChangeNotify, {this, &BattleBoosViewPanel::onBagChange});
}

void BattleBoosViewPanel::updateKillUpdate() {
    fillList(BoosShowType::kill);
}

void BattleBoosViewPanel::updateFieldUpdate() {
    fillList(BoosShowType::field);
}

void BattleBoosViewPanel::updateUserBossUpdate() {
    fillList(BoosShowType::user);
}

/// A second reply for the shown tab replaces the list rather than adding to it.
void BattleBoosViewPanel::fillList(BoosShowType type) {
    // All three listeners stay registered while the view lives, so a reply for a tab that has been
    // left must stop here. addCell reads the list of showType_, which would not be the list
    // counted below.
    if (showType_ != type) return;
    const std::size_t count = listLength(type);
    if (count == 0) return;
    creator_.stopCreate();
    cells_.clear();
    // The cell it referred to has just been cleared; updateBoosInfo would otherwise unmark a cell
    // that no longer belongs to this list.
    selectCell_ = nullptr;
    // The content node is looked up once and held, because the creator calls this again in later
    // frames.
    const auto make = [this, list = Ref<Node>(find<Node>(content))]() -> BoosItem& {
        return cells_.add(*list);
    };
    // Of 13 kill bosses, ten cells come at once and the last three one by one; on the personal tab
    // eight come at once and five follow.
    creator_ = InstantController::of<BoosItem>(
        static_cast<std::int64_t>(count), make, {this, &BattleBoosViewPanel::addCell},
        {.beforeTotal = type == BoosShowType::user ? firstUserBatch : firstBatch, .intervalFrame = 2});
}

void BattleBoosViewPanel::addCell(BoosItem& cell, int number, bool) {
    // The entry is looked up when the cell is made, perhaps many frames after the count was taken,
    // so it can be missing; the cell then stays unfilled.
    const BossListEntry* entry = showType_ ? listEntry(*showType_, std::size_t(number)) : nullptr;
    if (!entry) return;
    cell.onInit();
    // The order matters: this stores the entry and hides the count, viewResidueState reads that
    // entry and shows the count again, and setSelectState redraws the name stored here.
    cell.viewItemData(*entry);
    if (showType_ == BoosShowType::user) cell.viewResidueState();
    cell.setSelectState(false);
    // The first boss is chosen without a tap, so the details are filled as soon as the list has a
    // cell.
    if (number == 1) updateBoosInfo(&cell, *entry);
}

// Takes the entry by value, since it is moved into selectEntry_ and must outlast the cell's own
// copy; the boss key is read before the move. The old cell is unmarked first and the new one
// marked last, so a second tap on the chosen cell leaves it marked. The cell may be null, in which
// case only the details change.
void BattleBoosViewPanel::updateBoosInfo(BoosItem* cell, BossListEntry entry) {
    if (selectCell_) selectCell_->setSelectState(false);
    const std::string boss = entry.boss();
    selectEntry_ = std::move(entry);
    // viewUserContent hides this line, so it is switched on again for each boss before the tab's
    // own block is drawn.
    find<Node>(refreshText).SetActive(true);
    viewDrops(boss);
    find<Text>(levelText).setText(fmt::format("{}级", BattleBoosProxy::getBoosLv(boss)));
    find<Text>(refreshText)
        .setText(fmt::format("刷新时间：{}分钟", BattleBoosProxy::getBoosUpdateTime(boss)));
    if (showType_ == BoosShowType::kill) viewKillContent(*selectEntry_);
    if (showType_ == BoosShowType::field) viewFieldContent(*selectEntry_);
    if (showType_ == BoosShowType::user && selectEntry_->fubenId != 0) viewUserContent();
    viewModel(boss);
    selectCell_ = cell;
    if (cell) cell->setSelectState(true);
}

/// An item that no table knows still takes its slot.
void BattleBoosViewPanel::viewDrops(const std::string& boss) {
    const BossDrop drop = BattleBoosProxy::getBoosDrop(boss);
    find<Text>(dropTitle).setText(drop.title);
    drops_.clear();
    Node& list = find<Node>(dropList);
    for (const std::string& item : drop.items) {
        if (!BagManager::getItemDataById(item)) Log::warning("掉落道具未配置:{}", item);
        drops_.add(list).onInit(GridSlotData{.id = item, .cnt = 1});
    }
}

/// A boss that lives on more maps than there are buttons shows the first three.
void BattleBoosViewPanel::viewKillContent(const BossListEntry& entry) {
    killBoss_ = entry.boss();
    // The loop runs over the buttons, not the maps, so that those left from a boss with more maps
    // are hidden. With two maps, buttons 1 and 2 are shown and 3 is hidden; its old map stays in
    // transferMaps_ but cannot be tapped.
    for (std::size_t index = 0; index < maxExistMap; ++index) {
        const bool shown = index < entry.mapId.size();
        find<Node>(transferButton(index)).SetActive(shown);
        if (!shown) continue;
        transferMaps_.at(index) = entry.mapId.at(index);
        find<Text>(transferButton(index) + "/txtTransfer")
            .setText(
                fmt::format("{}( 传 )", BattleBoosProxy::getMapName(entry.mapId.at(index)).value_or("")));
    }
}

/// A bar whose goal is 0 stays empty.
void BattleBoosViewPanel::viewFieldContent(const BossListEntry& entry) {
    const std::string boss = entry.boss();
    find<Text>(fmt::format("{}/refreshScene", fieldContent)).setText(BattleBoosProxy::getAllExistMaps(boss));
    showProgress(find<Image>(fmt::format("{}/sliderValue/Fill", superBlock)),
                 find<Text>(fmt::format("{}/sliderTime", superBlock)), entry.num, entry.maxNum);
    // The bar above is filled in either case; the whole block is hidden when the boss leads to no
    // higher one.
    find<Node>(superBlock).SetActive(BattleBoosProxy::isExistSuperBoss(boss));
}

// Needs selectEntry_ to be set with a dungeon other than 0, which both callers check. It runs
// again on each bag change, so that the item text and the quick-buy button follow what the player
// holds.
void BattleBoosViewPanel::viewUserContent() {
    const int fuben = selectEntry_->fubenId;
    find<Node>(refreshText).SetActive(false);
    find<Text>(fmt::format("{}/challengeLv", userContent))
        .setText(coloured(BattleBoosProxy::isUserBossLvCap(fuben) ? red : white,
                          fmt::format("{}级", BattleBoosProxy::getFubenLvCap(fuben))));
    find<Text>(fmt::format("{}/zhuanshenLv", userContent))
        .setText(coloured(BattleBoosProxy::isUserBossZhuanshenLvCap(fuben) ? red : white,
                          fmt::format("{}转", BattleBoosProxy::getFubenZhuanshenLvCap(fuben))));
    const BossNeedProp need = BattleBoosProxy::getNeedPropInfo(fuben);
    find<Text>(fmt::format("{}/needScrol", userContent)).setText(need.text);
    // A negative balance is the number of items missing: at -3 the button shows and onQuickBuy
    // orders 3, at 0 or more it is hidden.
    find<Node>(fmt::format("{}/quickBuy", userContent)).SetActive(need.balance < 0);
    // onChallenge and onQuickBuy work on this dungeon, so it must be the one whose conditions are
    // on screen.
    challengeFuben_ = fuben;
    find<Text>(fmt::format("{}/residueTotal", userContent))
        .setText("剩余次数：" +
                 coloured(selectEntry_->num <= 0 ? red : white, std::to_string(selectEntry_->num)));
    const std::string card = BattleBoosProxy::getFubenEnterDec(fuben);
    find<Text>(fmt::format("{}/enterCondition", userContent)).setText(card);
    find<Node>(fmt::format("{}/enterCondition", userContent)).SetActive(!card.empty());
    find<Node>(fmt::format("{}/enterConditionDec", userContent)).SetActive(!card.empty());
}

/// One figure for the view's life, loaded again for each boss.
void BattleBoosViewPanel::viewModel(const std::string& boss) {
    if (!model_) model_ = UISprite::playOn(find<Node>(bodyNode), "");
    model_->load("Model/Monster/" + BattleBoosProxy::getBossBody(boss));
    model_->way = facingWay;
    const float scale = BattleBoosProxy::getBossUIScale(boss);
    // Scale and offset belong to the boss, so both are set at each load; the shared figure would
    // otherwise keep those of the boss before.
    model_->setScale(scale, scale);
    const MonsterRow::Offset offset = BattleBoosProxy::getMonsterOffsetPos(boss);
    model_->setPos(Vec2(offset.x, offset.y));
}

void BattleBoosViewPanel::onBagChange() {
    // selectEntry_ outlives hide and a change of tab, so the tab is checked as well as the entry.
    if (showType_ == BoosShowType::user && selectEntry_ && selectEntry_->fubenId != 0) viewUserContent();
}

void BattleBoosViewPanel::onTransfer(int mapId) {
    BattleBoosMsg::travelToBoss(killBoss_, mapId);
}

/// Without the card the shop offers it; the server decides the entry all the same.
void BattleBoosViewPanel::onChallenge() {
    if (const auto card = BattleBoosProxy::getFubenCarpId(challengeFuben_);
        card && !MonthCardPanel::isHave(card->tier))
        ShopPanel::compelOpen(card->itemId);
    // The message carries the dungeon's map, not the dungeon's own id.
    BattleBoosMsg::C_BossEnter(BattleBoosProxy::getFubenMapId(challengeFuben_));
}

void BattleBoosViewPanel::onQuickBuy() {
    const auto item = BattleBoosProxy::getNeedPropId(challengeFuben_);
    // The balance is worked out again at the tap, since the bag may have changed after the button
    // was drawn; with nothing missing no order is sent.
    const BossNeedProp need = BattleBoosProxy::getNeedPropInfo(challengeFuben_);
    if (!item || need.balance >= 0) return;
    Msg::shopBuy(*item, -need.balance, ShopModel::SHOP_BIND_COIN, false);
}

void BattleBoosViewPanel::onHelp() {
    TipDecPanel::instance().viewDec(helpWidth, BattleBoosProxy::getHelpDec(),
                                    find<Node>(fmt::format("{}/help", superBlock)));
}

} // namespace jade
