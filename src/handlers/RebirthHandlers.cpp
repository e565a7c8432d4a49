// Inner power, rebirth and samsara.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void lunhuiQuery(const server::lunhuiQuery&) {
    notBuiltYet("Handle.lunhuiQuery");
}

void neigongQuery(const server::neigongQuery&) {
    notBuiltYet("Handle.neigongQuery");
}

void zhuanshengQuery(const server::zhuanshengQuery&) {
    notBuiltYet("Handle.zhuanshengQuery");
}

} // namespace jade::Handle
