// Logging in and staying in.

#include "Handle.h"

#include "engine/core/Log.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void confirmReq(const server::confirmReq& message) {
    PlayerManager::serverShowMsg(message.str);
}

void pfCrossDay(const server::pfCrossDay&) {
    notBuiltYet("Handle.pfCrossDay");
}

void pfDisconnect(const server::pfDisconnect&) {
    notBuiltYet("Handle.pfDisconnect");
}

void pfDuplicate(const server::pfDuplicate&) {
    notBuiltYet("Handle.pfDuplicate");
}

void pfErr(const server::pfErr&) {
    notBuiltYet("Handle.pfErr");
}

void pfGetName(const server::pfGetName&) {
    notBuiltYet("Handle.pfGetName");
}

void pfLogin(const server::pfLogin&) {
    notBuiltYet("Handle.pfLogin");
}

void pfReg(const server::pfReg&) {
    notBuiltYet("Handle.pfReg");
}

} // namespace jade::Handle
