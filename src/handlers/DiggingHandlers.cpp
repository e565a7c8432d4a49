// Treasure digging.

#include "Handle.h"

#include "engine/core/Log.h"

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

void digsUpscore(const server::digsUpscore&) {
    notBuiltYet("Handle.digsUpscore");
}

} // namespace jade::Handle
