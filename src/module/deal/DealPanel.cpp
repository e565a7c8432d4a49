/*
 * Shows a trade that the server conducts. Buttons, presses in the bag and the money field only
 * send requests through Msg; dealAdd, dealRemove, dealMoney, dealLock and dealSeal change the
 * picture when the echoes arrive. A trade starts in dealBegin, which opens the bag; deal then
 * notes the partner and shows the window, and onShow resets both sides. While the window is shown,
 * checkDistance cancels the trade once the partner is gone or too far away.
 */
#include "module/deal/DealPanel.h"

#include "component/Widgets.h"
#include "engine/ui/InputField.h"
#include "module/bag/BagPanel.h"
#include "module/misc/MsgPanel.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/ItemLookup.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int slotsPerSide = 8;
constexpr double distanceCheckSeconds = 1;
constexpr std::int64_t mostMoney = std::numeric_limits<std::int32_t>::max();

std::optional<ObjId> idOfPlayer(std::string_view name) {
    // Stays empty without a scene or a match. The walk does not stop at a match, so the last one
    // counts.
    std::optional<ObjId> id;
    if (const GameScene* scene = GameScene::current())
        scene->list().forEach([&](Base& object) {
            if (object.name == name && object.as<ObjHuman>()) id = object.id;
        });
    return id;
}

} // namespace

void DealPanel::dealInvite(const std::string& name) {
    MsgPanel& dialog = MsgPanel::instance();
    // The answers run after this call has returned, so each keeps its own copy of the name. They
    // send the plain name; literal() is for the dialog's text only.
    dialog.showVeiw(
        literal(name) + "，邀请你进行交易", [name] { Msg::dealAgree(name); },
        [name] { Msg::dealRefuse(name); });
    dialog.updateConfirmText("接受");
    dialog.updateCloseText("拒绝");
}

void DealPanel::dealBegin(const std::string& name) {
    if (PlayerManager::getPlayerData()) BagPanel::deal(name);
}

void DealPanel::onInit() {
    find<Button>("Close").setClick([] { onClose(); });
    // Asks for the opposite of the present lock. `isLocked_` itself changes only in dealLock.
    find<Button>("btnLock").setClick(this, [this] { Msg::dealLock(!isLocked_); });
    find<Button>("btnDeal").setClick([] { Msg::dealDeal(); });
    find<InputField>("container/input").setEndEdit(this, &DealPanel::onMoneyTyped);
}

void DealPanel::deal(const std::string& name) {
    // Looked up by name once; the distance check then follows the id. With no id, the first check
    // that finds a hero ends the trade.
    partnerId_ = idOfPlayer(name);
    find<Text>("containerTarget/txt14").setText(literal(name) + " <color=#a08e75>的交易栏</color>");
    show();
}

void DealPanel::onShow() {
    for (const Side side : {Side::Own, Side::Partner}) {
        // Both sides get eight empty slots at each showing, which gives slotAt its numbers 1 to 8.
        slotsOf(side).clear();
        for (int i = 0; i < slotsPerSide; ++i)
            slotsOf(side).add(containerOf(side).find<Node>("grids")).onInit(nullptr);
        dealMoney(0, side);
    }
    // One call is enough for both sides, because an unlock clears both.
    dealLock(false, Side::Own);
    repeatWhileShown({this, &DealPanel::checkDistance}, distanceCheckSeconds);
}

void DealPanel::onHide() {
    ownSlots_.clear();
    partnerSlots_.clear();
    BagPanel::recentre();
    if (BagPanel* bag = BagPanel::ifShown()) bag->setWhereOpen(BagMode::Plain);
}

void DealPanel::onClose() {
    DealPanel* window = ifShown();
    // Once the window is hidden, a further call stops here, so the cancel is not sent twice.
    // hide() by itself sends none.
    if (!window) return;
    window->hide();
    Msg::dealCancel();
}

void DealPanel::clickBagGrid(const ItemPtr& stack) {
    // A stack above `mostPerRequest` is offered only up to that count.
    Msg::dealAdd(stack->grid, std::min<std::int64_t>(stack->cnt, mostPerRequest));
}

void DealPanel::onMoneyTyped() {
    // Hiding the window also ends an edit, and by then there is no trade to offer money in.
    if (!GetActive()) return;
    const std::int64_t typed = toInteger(find<InputField>("container/input").text()).value_or(0);
    // Text that is no number counts as 0, a negative amount becomes 0, and 3000000000 becomes
    // 2147483647.
    Msg::dealMoney(std::clamp<std::int64_t>(typed, 0, mostMoney));
}

void DealPanel::checkDistance() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    const Base* partner = partnerId_ ? GameScene::current()->find(static_cast<ObjId>(*partnerId_)) : nullptr;
    // Measured on the ground, by x and z without the height: 3 and 4 apart make 5.
    if (!partner || std::hypot(partner->x - hero->x, partner->z - hero->z) > Define::dealDist()) onClose();
}

void DealPanel::dealAdd(const BagGrid& itemData, Side side) {
    Grid* slot = slotAt(itemData.index, side);
    if (!slot) return;
    // An item that the tables lack empties the slot rather than leaving the previous item in it.
    if (!findItemOrLog(itemData.id)) return slot->onInit(nullptr);
    slot->onInit(itemData);
    // Only the player's own offers can be taken back. Both numbers are copied, since `itemData` is
    // gone by the time of the press; the slot empties when dealRemove is called.
    if (side == Side::Own)
        slot->click = [index = itemData.index, grid = itemData.grid] { Msg::dealRemove(index, grid); };
}

void DealPanel::dealRemove(std::int64_t index, Side side) {
    if (Grid* slot = slotAt(index, side)) slot->onInit(nullptr);
}

void DealPanel::dealMoney(std::int64_t money, Side side) {
    // On the player's own side this is the field that is typed in, so the echo replaces the typed
    // text with the server's amount.
    containerOf(side).find<InputField>("input").setText(std::to_string(money));
}

void DealPanel::dealLock(bool isLock, Side side) {
    // A partner's lock leaves `isLocked_` and the button alone. An unlock from either side passes
    // both tests and resets everything.
    if (side == Side::Own || !isLock) {
        isLocked_ = isLock;
        find<Text>("btnLock/txt9").setText(isLock ? "解  锁" : "锁  定");
        showLock(isLock, Side::Own);
    }
    if (side == Side::Partner || !isLock) showLock(isLock, Side::Partner);
}

void DealPanel::showLock(bool isLocked, Side side) {
    Text& status = containerOf(side).find<Text>("txt19");
    // Written each time, because dealSeal puts other words into this same text.
    status.setText(side == Side::Own ? "我方已锁定" : "对方已锁定");
    status.SetActive(isLocked);
    containerOf(side).find<Node>("img18").SetActive(isLocked);
}

void DealPanel::dealSeal(Side side) {
    // Changes the words only; whether they are visible was settled by the last showLock.
    containerOf(side).find<Text>("txt19").setText(side == Side::Own ? "我方已确定交易" : "对方已确定交易");
}

Node& DealPanel::containerOf(Side side) const {
    return find<Node>(side == Side::Own ? "container" : "containerTarget");
}

Grid* DealPanel::slotAt(std::int64_t index, Side side) {
    const CellList<Grid>& slots = slotsOf(side);
    // Slot numbers start at 1: 1 is the first cell, 8 the last, and 0 or 9 gives null.
    return index >= 1 && index <= std::ssize(slots) ? &slots.at(static_cast<std::size_t>(index - 1))
                                                    : nullptr;
}

} // namespace jade
