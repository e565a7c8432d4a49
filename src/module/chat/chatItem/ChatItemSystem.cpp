/*
 * Fills a broadcast cell with the nodes bound from its data, moved in behind the channel title
 * without a speaker.
 */
#include "module/chat/chatItem/ChatItemSystem.h"

#include "module/chat/BroadcastBinding.h"

namespace jade {

void ChatItemSystem::returnToPool() {
    PoolManager::push(TYPE_CHAT_ITEM_SYSTEM, *this);
}

void ChatItemSystem::parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const {
    std::ranges::move(bindBroadcast(data.broadcast, data.onlyId), std::back_inserter(nodes));
}

} // namespace jade
