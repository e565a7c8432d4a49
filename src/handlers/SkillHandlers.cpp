// Skills and auto-hunt.

#include "Handle.h"

#include "Global.h"
#include "engine/core/Log.h"
#include "module/mainUI/MainUI.h"
#include "module/promptBox/SpeedyMovePanel.h"

namespace jade::Handle {

void skillCd(const server::skillCd&) {
    notBuiltYet("Handle.skillCd");
}

void skillHunt(const server::skillHunt& message) {
    const bool isHunt = message.type == 1;
    Global::instance().isHunt = isHunt;
    MainUI::instance().showAutoHunt(isHunt);
    if (isHunt) SpeedyMovePanel::closeMove();
}

void skillLearn(const server::skillLearn&) {
    notBuiltYet("Handle.skillLearn");
}

void skillQuery(const server::skillQuery&) {
    notBuiltYet("Handle.skillQuery");
}

void skillQuick(const server::skillQuick&) {
    notBuiltYet("Handle.skillQuick");
}

void skillSelectedTarget(const server::skillSelectedTarget&) {
    notBuiltYet("Handle.skillSelectedTarget");
}

} // namespace jade::Handle
