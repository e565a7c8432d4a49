// Worn equipment and recycling.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void equipList(const server::equipList&) {
    notBuiltYet("Handle.equipList");
}

void equipRec(const server::equipRec&) {
    notBuiltYet("Handle.equipRec");
}

void equipRecList(const server::equipRecList&) {
    notBuiltYet("Handle.equipRecList");
}

void equipUpdate(const server::equipUpdate&) {
    notBuiltYet("Handle.equipUpdate");
}

} // namespace jade::Handle
