#include "wire/Sender.h"

#include "engine/net/SocketManager.h"

namespace jade::wire {

BitWriter& Sender::begin(int id) {
    BitWriter& request = instance().bufSend_;
    request.clear();
    request.writeBit<messageIdBits>(id);
    return request;
}

void Sender::send(const BitWriter& request) {
    SocketManager::instance().send(request.bytes());
}

} // namespace jade::wire
