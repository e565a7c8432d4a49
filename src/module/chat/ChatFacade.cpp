/*
 * Starts the chat's parts, ties opening and closing of the window to events and passes a clearing
 * of the game data on to them. init must run before the first of these events, as nothing listens
 * earlier.
 */
#include "module/chat/ChatFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/chat/ChatController.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatPanel.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/MiniChatPanel.h"
#include "module/chat/RichTextParser.h"
#include "module/chat/chatVoice/ChatAudioController.h"

namespace jade {

void ChatFacade::init() {
    ChatController::init();
    RichTextParser::init();
    ChatAudioController::init();
    EventManager::AddListener(events::openChatPanel, [] { ChatPanel::instance().show(); });
    EventManager::AddListener(events::closeChatPanel, [] { ChatPanel::instance().hide(); });
    EventManager::AddListener(events::gameClearData, &gameClearData);
}

void ChatFacade::gameClearData() {
    ChatAudioController::gameClearData();
    // The model goes before the window, whose return to its first tab must find nothing to show.
    ChatProxy::gameClearData();
    // ifBuilt is used so that clearing does not create a window just to empty it.
    if (ChatPanel* window = ChatPanel::ifBuilt()) window->gameClearData();
    if (MiniChatPanel* miniChat = MiniChatPanel::ifBuilt()) miniChat->gameClearData();
}

} // namespace jade
