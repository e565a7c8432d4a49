/*
 * Keeps a bounded queue of message cells in a scroll view and decides which of their lines are
 * visible. Each new message may push out the oldest cell, which is handed on for recycling by an
 * event. Vertical scrolling is then off until a delayed jump to the end, and each change of the
 * scroll position makes the list work out again which lines fit.
 */
#include "module/chat/ChatCellList.h"

#include "engine/ui/ScrollView.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/chatItem/ChatItemBase.h"
#include "utils/Timer.h"

#include <algorithm>

namespace jade {
namespace {

constexpr double scrollDelay = 0.1;

} // namespace

void ChatCellList::attached() {
    node().get<ScrollView>().setValueChanged(this, [this](Vec2) { hideCutLines(); });
}

void ChatCellList::hideCutLines() {
    // A line may reach this far past an edge: what rounding leaves.
    constexpr float slack = 0.5f;
    const Rect view = node().get<ScrollView>().viewport().worldRect();
    for (const Ref<ChatItemBase>& cell : itemList_) {
        const RichTextLines* lines = cell ? cell->lines() : nullptr;
        if (!lines) continue;
        // Edges are compared in world coordinates, since cell and viewport have different local
        // ones.
        const Affine toWorld = cell->node().toWorld();
        const Rect box = cell->node().rect();
        std::vector<bool> whole;
        for (const RichTextLine& line : *lines) {
            if (line.createData.empty()) { // Nothing to show, and so nothing cut.
                whole.push_back(true);
                continue;
            }
            // The first piece gives the line's top, measured from the top of the cell. With the
            // cell's top at 0, a first piece at -20 and a height of 24, the line reaches from -20
            // to -44.
            const float top = line.createData.front().y;
            const float upper = toWorld({box.min.x, box.max.y + top}).y;
            const float lower = toWorld({box.min.x, box.max.y + top - line.maxHeight}).y;
            whole.push_back(upper <= view.max.y + slack && lower >= view.min.y - slack);
        }
        const bool isNewest = &cell == &itemList_.back();
        const bool showsNone =
            shows_ == Shows::wholeMessages && !isNewest && std::ranges::find(whole, false) != whole.end();
        const std::vector<Node*> pieces = cell->node().children();
        // The children are taken to lie in the order of the lines' pieces, so one counter runs on
        // through all lines: lines of 2 and 3 pieces own children 0 to 1 and 2 to 4.
        std::size_t piece = 0;
        for (std::size_t at = 0; at < lines->size(); ++at)
            for (std::size_t end = piece + (*lines)[at].createData.size();
                 piece < end && piece < pieces.size(); ++piece)
                pieces[piece]->SetActive(whole[at] && !showsNone);
    }
}

void ChatCellList::add(const ChatMsgData& data) {
    if (itemList_.size() >= capacity_) dropOldest();

    ScrollView& view = node().get<ScrollView>();
    ChatItemBase& cell = ChatProxy::createMsgItem(data.msgType);
    view.content().addChild(cell);
    itemList_.emplace_back(cell);
    cell.setMaxWidth(cellWidth);
    // createItem builds the content and returns the height that the cell then gets.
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

// Needs a list that is not empty. The entry goes even if its cell no longer exists; a living cell
// is cleared before the event passes it on.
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
