/*
 * Keeps the recycling panel in step with the server. Opening the panel, a bag change while it is
 * shown and a flipped filter each ask for the list again, and `updateList` redraws rows, total and
 * mine state from the answer. Pressing a category sends its `itemId` with both filters; the mine
 * state from the last answer decides whether ore first leads to a question.
 */
#include "module/bag/ReceiveView.h"

#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/bag/BagPanel.h"
#include "module/bag/RecycleTables.h"
#include "module/common/TipDecPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/MsgPanel.h"
#include "store/ActivityManager.h"
#include "store/PlayerManager.h"
#include "store/StoreEvents.h"
#include "utils/Text.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

/// The last server day on which the note for new servers is shown.
constexpr int lastDayOfNote = 2;

// The opening day itself counts: a category with `openCondition` 3 is closed on day 2 and open on
// day 3.
bool isOpen(const ReceiveListRow& category) {
    return category.openCondition <= PlayerManager::serverDay();
}

} // namespace

void ReceiveView::onInit() {
    find<Button>("container1/Close").setClick(this, &ReceiveView::onClose);
    find<Button>("help").setClick(
        this, [this] { TipDecPanel::instance().viewConfigDec("ReceiveEquip", find<Node>("help")); });
    // The handler keeps a pointer to the member filter, so `flip` changes the state that later
    // requests read.
    for (Filter* filter : {&levelFilter_, &strengthenFilter_})
        find<Node>(filter->control).find<Button>("changeBut").setClick(this, [this, filter] {
            flip(*filter);
        });
    // Registered at init and not in `onShow`, so that the old list is dropped even while the panel
    // is hidden.
    EventManager::AddListener(events::gameClearData, {this, &ReceiveView::forgetList});
}

void ReceiveView::onShow() {
    listenWhileShown(events::BagChangeNotify, {this, &ReceiveView::requestRecList});
    showLargeButtons();
    requestRecList();
}

void ReceiveView::onClose() {
    hide();
    BagPanel::recentre();
}

// The flag must change before the request, which reads it.
void ReceiveView::flip(Filter& filter) {
    filter.isOn = !filter.isOn;
    find<Node>(filter.control).find<Node>("imgIsOn").SetActive(filter.isOn);
    requestRecList();
}

// Both buttons start hidden, and an open category of the matching type brings its button back.
// This runs on each showing, so a new server day counts from the next opening.
void ReceiveView::showLargeButtons() {
    Button& ore = find<Button>("container1/ROre");
    Button& equipment = find<Button>("container1/REquipment");
    ore.SetActive(false);
    equipment.SetActive(false);
    for (const auto& [key, category] : excel::ReceiveList) {
        if (category->isList || !isOpen(*category) || category->recCondition != REC_CONDITION_ITEMTYPE)
            continue;
        // Text that is no integer gives an empty optional, which equals neither type, so the row
        // gets no button.
        const std::optional<std::int64_t> type = toInteger(category->conditionValue);
        if (type == TYPE_PROP) {
            ore.SetActive(true);
            ore.setClick(this, &ReceiveView::onOre, category->itemId);
        } else if (type == TYPE_EQUIP) {
            equipment.SetActive(true);
            equipment.setClick(this, &ReceiveView::onReceiveItem, category->itemId);
        }
    }
}

void ReceiveView::requestRecList() {
    Msg::equipRecList(levelFilter_.isOn, strengthenFilter_.isOn);
}

void ReceiveView::updateList(const server::equipRecList& reply) {
    updateItemList(reply);
    updateTotalExp(reply.totalExp);
    updateKuangdongState(reply.kuangdongState);
}

void ReceiveView::updateItemList(const server::equipRecList& reply) {
    // The reply is const, so a copy is sorted.
    auto entries = reply.list;
    std::ranges::stable_sort(entries, {}, &server::equipRecList::ListEntry::index);

    rows_.clear();
    Node& content = find<Node>("container1/Leval/Viewport/Content");
    for (const auto& [index, num] : entries) {
        const auto category = excel::ReceiveList.findOrLog(index);
        if (category && category->isList && isOpen(*category))
            rows_.add(content).onInit(category->name, num,
                                      {this, &ReceiveView::onReceiveItem, category->itemId});
    }
    find<Node>("container1/empty").SetActive(rows_.empty());
    find<Node>("container1/txtDescribe2").SetActive(PlayerManager::serverDay() <= lastDayOfNote);
}

void ReceiveView::updateTotalExp(std::int64_t totalExp) {
    find<Text>("container1/txtDescribe1").setText(fmt::format("全部回收可得经验：{}", totalExp));
}

void ReceiveView::forgetList() {
    updateList({});
}

// Recycles at once when no exchange is left or the mine state is off. With 3 left and the state
// on, it asks instead, and confirming leads to the mine without a recycling request.
void ReceiveView::onOre(int category) {
    const int exchangesLeft = ActivityManager::getKuangdongNum();
    if (exchangesLeft <= 0 || !kuangdongState_) return onReceiveItem(category);
    MsgPanel::instance().showVeiw(fmt::format("今日还有{}次可兑换奖励，是否前往？", exchangesLeft),
                                  [] { MainUI::instance().onClickKuangdong(); });
}

void ReceiveView::onReceiveItem(int category) {
    Msg::equipRec(category, levelFilter_.isOn, strengthenFilter_.isOn);
}

} // namespace jade
