// Settings that the server keeps.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void setupBaseInfo(const server::setupBaseInfo&) {
    notBuiltYet("Handle.setupBaseInfo");
}

void setupPickInfo(const server::setupPickInfo&) {
    notBuiltYet("Handle.setupPickInfo");
}

} // namespace jade::Handle
