// Teams.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/chat/Summons.h"
#include "module/mainUI/MainUI.h"

namespace jade::Handle {

void teamCall(const server::teamCall& message) {
    Summons::announce(message);
}

void teamCancelCall(const server::teamCancelCall&) {
    MainUI::instance().teamCancelCall();
}

void teamManual(const server::teamManual&) {
    notBuiltYet("Handle.teamManual");
}

void teamMe(const server::teamMe&) {
    notBuiltYet("Handle.teamMe");
}

void teamNearPlayer(const server::teamNearPlayer&) {
    notBuiltYet("Handle.teamNearPlayer");
}

void teamNearTeam(const server::teamNearTeam&) {
    notBuiltYet("Handle.teamNearTeam");
}

void teamNotice(const server::teamNotice&) {
    notBuiltYet("Handle.teamNotice");
}

} // namespace jade::Handle
