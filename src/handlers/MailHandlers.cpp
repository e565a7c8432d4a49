// Mail.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void mailQuery(const server::mailQuery&) {
    notBuiltYet("Handle.mailQuery");
}

void mailRead(const server::mailRead&) {
    notBuiltYet("Handle.mailRead");
}

// The client has no use for this one.
void mailShine(const server::mailShine&) {}

} // namespace jade::Handle
