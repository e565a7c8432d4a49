// Red-packet war and experience refining.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void exprefineClose(const server::exprefineClose&) {
    notBuiltYet("Handle.exprefineClose");
}

void exprefineOpen(const server::exprefineOpen&) {
    notBuiltYet("Handle.exprefineOpen");
}

void exprefineRefineExp(const server::exprefineRefineExp&) {
    notBuiltYet("Handle.exprefineRefineExp");
}

void exprefineRefineInfo(const server::exprefineRefineInfo&) {
    notBuiltYet("Handle.exprefineRefineInfo");
}

void redpacketFirstSnatch(const server::redpacketFirstSnatch&) {
    notBuiltYet("Handle.redpacketFirstSnatch");
}

void redpacketReqInfo(const server::redpacketReqInfo&) {
    notBuiltYet("Handle.redpacketReqInfo");
}

// The client has no use for this one.
void redpacketTitleUpdate(const server::redpacketTitleUpdate&) {}

} // namespace jade::Handle
