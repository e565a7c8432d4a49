/*
 * Feeds one channel's messages from ChatProxy into a list of cells. A new message starts drip,
 * which adds one per timer tick until nextMsg gives null. While catching up, recovery calls it in
 * a loop instead of waiting for the ticks.
 */
#include "module/chat/ChatMsgPanel.h"

#include "manager/EventManager.h"
#include "module/chat/ChatCellList.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double dripPeriod = 0.05;
constexpr double catchUpScrollDelay = 0.01;

} // namespace

void ChatMsgPanel::onInit(ChatChannel channelId) {
    channel_ = channelId;
    cells_ = node().addComponent<ChatCellList>(ChatProxy::maxMsgDataTotal);
    EventManager::AddModuleListener(events::viewNewMsg, {this, &ChatMsgPanel::viewNewMsg});
}

void ChatMsgPanel::recovery() {
    SetActive(true);
    // The pool is made for maxMsgDataTotal messages, so this many steps cover a full backlog;
    // steps past its end find null.
    for (std::size_t step = 0; step < ChatProxy::maxMsgDataTotal; ++step) drip();
    cells_->scrollBottomIn(catchUpScrollDelay);
}

void ChatMsgPanel::hide() {
    SetActive(false);
    Timer::remove({this, &ChatMsgPanel::drip});
}

void ChatMsgPanel::gameClearData() {
    cells_->clear();
}

void ChatMsgPanel::viewNewMsg() {
    if (node().isShown() && !Timer::has({this, &ChatMsgPanel::drip})) drip();
}

void ChatMsgPanel::drip() {
    const ChatMsgPtr message = ChatProxy::nextMsg(channel_);
    if (!message) return Timer::remove({this, &ChatMsgPanel::drip});
    Timer::add({this, &ChatMsgPanel::drip}, dripPeriod);
    cells_->add(*message);
}

} // namespace jade
