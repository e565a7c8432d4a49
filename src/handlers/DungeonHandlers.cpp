// Dungeons.

#include "Handle.h"

#include "engine/core/Log.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void equipectypeInfo(const server::equipectypeInfo&) {
    notBuiltYet("Handle.equipectypeInfo");
}

void equipectypeScore(const server::equipectypeScore&) {
    notBuiltYet("Handle.equipectypeScore");
}

void fubenKill(const server::fubenKill&) {
    notBuiltYet("Handle.fubenKill");
}

void fubenMiBaoNum(const server::fubenMiBaoNum&) {
    notBuiltYet("Handle.fubenMiBaoNum");
}

void fubenQuery(const server::fubenQuery&) {
    notBuiltYet("Handle.fubenQuery");
}

void fubenSwlcNum(const server::fubenSwlcNum& message) {
    PlayerManager::taskSwlcNum(message.num, message.totalNum);
}

void fubenTaskFunBenNum(const server::fubenTaskFunBenNum& message) {
    PlayerManager::taskFuBenNum(message.num, message.totalNum);
}

void swlcFinish(const server::swlcFinish&) {
    notBuiltYet("Handle.swlcFinish");
}

void swlcGet(const server::swlcGet&) {
    notBuiltYet("Handle.swlcGet");
}

void swlcInfo(const server::swlcInfo&) {
    notBuiltYet("Handle.swlcInfo");
}

void swlcQuery(const server::swlcQuery&) {
    notBuiltYet("Handle.swlcQuery");
}

} // namespace jade::Handle
