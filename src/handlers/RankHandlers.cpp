// Leaderboards.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void rankRank(const server::rankRank&) {
    notBuiltYet("Handle.rankRank");
}

} // namespace jade::Handle
