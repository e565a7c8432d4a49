// Settings that the server keeps.

#include "Handle.h"

#include "store/SystemSetManager.h"

namespace jade::Handle {

// Copies the invitation and pick-up settings from the server into SystemSetManager. The values go
// by position, so their order has to match its parameters.
void setupBaseInfo(const server::setupBaseInfo& message) {
    SystemSetManager::setServerBaseInof(message.guildInv, message.teamInv, message.friendInv);
}

void setupPickInfo(const server::setupPickInfo& message) {
    SystemSetManager::setupPickInfo(message.quality, message.pickEquip, message.pickMedicine,
                                    message.pickMoney, message.pickOther);
}

} // namespace jade::Handle
