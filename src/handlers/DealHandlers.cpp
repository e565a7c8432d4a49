// Trade between players.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void dealAdd(const server::dealAdd&) {
    notBuiltYet("Handle.dealAdd");
}

void dealBegin(const server::dealBegin&) {
    notBuiltYet("Handle.dealBegin");
}

void dealFinish(const server::dealFinish&) {
    notBuiltYet("Handle.dealFinish");
}

void dealInvite(const server::dealInvite&) {
    notBuiltYet("Handle.dealInvite");
}

void dealLock(const server::dealLock&) {
    notBuiltYet("Handle.dealLock");
}

void dealMoney(const server::dealMoney&) {
    notBuiltYet("Handle.dealMoney");
}

void dealRemove(const server::dealRemove&) {
    notBuiltYet("Handle.dealRemove");
}

void dealSeal(const server::dealSeal&) {
    notBuiltYet("Handle.dealSeal");
}

} // namespace jade::Handle
