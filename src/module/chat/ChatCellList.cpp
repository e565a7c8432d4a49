#include "module/chat/ChatCellList.h"

#include "engine/ui/ScrollView.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/chatItem/ChatItemBase.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double scrollDelay = 0.1;

} // namespace

void ChatCellList::add(const ChatMsgData& data) {
    if (itemList_.size() >= capacity_) dropOldest();

    ScrollView& view = node().get<ScrollView>();
    ChatItemBase& cell = ChatProxy::createMsgItem(data.msgType);
    view.content().addChild(cell);
    itemList_.emplace_back(cell);
    cell.setMaxWidth(cellWidth);
    cell.setSize(cellWidth, cell.createItem(data));
    showWhetherEmpty();

    view.scrolls[Vertical] = false;
    scrollBottomIn(scrollDelay);
}

void ChatCellList::clear() {
    while (!itemList_.empty()) dropOldest();
    showWhetherEmpty();
    scrollBottom();
}

void ChatCellList::scrollBottom() {
    ScrollView& view = node().get<ScrollView>();
    view.scrolls[Vertical] = true;
    view.scrollToBottom();
}

void ChatCellList::scrollBottomIn(double seconds) {
    Timer::once({this, &ChatCellList::scrollBottom}, seconds);
}

void ChatCellList::dropOldest() {
    ChatItemBase* cell = itemList_.front().get();
    itemList_.pop_front();
    if (!cell) return;
    cell->clearData();
    EventManager::Notify(events::recycleRichText, cell);
}

void ChatCellList::showWhetherEmpty() {
    find<Node>("Viewport/empty").SetActive(itemList_.empty());
}

} // namespace jade
