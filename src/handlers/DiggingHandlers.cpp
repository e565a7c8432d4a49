// Treasure digging.

#include "Handle.h"

#include "engine/core/Log.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void digsBuy(const server::digsBuy&) {
    notBuiltYet("Handle.digsBuy");
}

void digsDigs(const server::digsDigs&) {
    notBuiltYet("Handle.digsDigs");
}

void digsRecord(const server::digsRecord&) {
    notBuiltYet("Handle.digsRecord");
}

void digsUpscore(const server::digsUpscore& message) {
    Log::info("digsUpscore: {}", message.score);
    PlayerManager::setdigsscore(message.score);
}

} // namespace jade::Handle
