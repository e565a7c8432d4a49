// Chat and broadcasts.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/NoticeSystem/NoticeSystemEvents.h"
#include "module/chat/ChatEvents.h"
#include "module/mainUI/MainUI.h"
#include "utils/CoreTables.h"

namespace jade::Handle {

void broadcastRunLight(const server::broadcastRunLight& message) {
    EventManager::Notify(events::S_SetMsg, message.str);
}

// The table row serves only as an existence check and for the sound flag. The event carries the id
// and both sets of arguments as they came, so listeners get no finished text. An unknown id is
// logged and dropped before a sound or an event goes out.
void broadcastTip(const server::broadcastTip& message) {
    const auto row = excel::Lang.find(message.tip_id);
    if (!row) return Log::error("错误的广播消息id:{}", message.tip_id);
    if (row->isPlayAudio) AudioManager::playSystem("systemTips");
    EventManager::Notify(events::S_ReceiveBroadcastMsg, message.tip_id, message.args_str, message.args_tbl);
}

void chatChannel(const server::chatChannel& message) {
    EventManager::Notify(events::S_ReceiveChatMsg, message);
}

// Unlike chatChannel, this also calls the main UI directly after the event, so a private message
// has two effects to keep in step.
void chatChannelPrivate(const server::chatChannelPrivate& message) {
    EventManager::Notify(events::S_ReceivePrivateChatMsg, message);
    MainUI::instance().S_showChatPrivateByMsg();
}

void chatOfflineMsg(const server::chatOfflineMsg& message) {
    EventManager::Notify(events::S_ReceiveOfflineMsg, message);
}

void chatShowItem(const server::chatShowItem& message) {
    EventManager::Notify(events::S_ChatShowItem, message);
}

void chatShowPos(const server::chatShowPos& message) {
    EventManager::Notify(events::S_ChatShowPos, message);
}

} // namespace jade::Handle
