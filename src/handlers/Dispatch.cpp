/*
 * Setup hooks onRecv into the socket manager, and received bytes are then routed through id2recv.
 */
#include "Handle.h"

#include "engine/net/SocketManager.h"
#include "handlers/Routes.h"

namespace jade::Handle {

void onRecv(ByteView message) {
    wire::onRecv(message, id2recv);
}

void setup() {
    SocketManager::instance().onRecv = &onRecv;
}

} // namespace jade::Handle
