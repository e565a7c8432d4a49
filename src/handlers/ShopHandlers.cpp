// Shop.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void lacksourcepushNeed(const server::lacksourcepushNeed&) {
    notBuiltYet("Handle.lacksourcepushNeed");
}

void lacksourcepushSell(const server::lacksourcepushSell&) {
    notBuiltYet("Handle.lacksourcepushSell");
}

void shopQuery(const server::shopQuery&) {
    notBuiltYet("Handle.shopQuery");
}

} // namespace jade::Handle
