// Chat and broadcasts.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void broadcastRunLight(const server::broadcastRunLight&) {
    notBuiltYet("Handle.broadcastRunLight");
}

void broadcastTip(const server::broadcastTip&) {
    notBuiltYet("Handle.broadcastTip");
}

void chatChannel(const server::chatChannel&) {
    notBuiltYet("Handle.chatChannel");
}

void chatChannelPrivate(const server::chatChannelPrivate&) {
    notBuiltYet("Handle.chatChannelPrivate");
}

void chatOfflineMsg(const server::chatOfflineMsg&) {
    notBuiltYet("Handle.chatOfflineMsg");
}

void chatShowItem(const server::chatShowItem&) {
    notBuiltYet("Handle.chatShowItem");
}

void chatShowPos(const server::chatShowPos&) {
    notBuiltYet("Handle.chatShowPos");
}

} // namespace jade::Handle
