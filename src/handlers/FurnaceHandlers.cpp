// God furnace and special rings.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void furnaceDebrisBaoShi(const server::furnaceDebrisBaoShi&) {
    notBuiltYet("Handle.furnaceDebrisBaoShi");
}

void furnaceDebrisHuDun(const server::furnaceDebrisHuDun&) {
    notBuiltYet("Handle.furnaceDebrisHuDun");
}

void furnaceDebrisHunZhu(const server::furnaceDebrisHunZhu&) {
    notBuiltYet("Handle.furnaceDebrisHunZhu");
}

void furnaceDebrisJade(const server::furnaceDebrisJade&) {
    notBuiltYet("Handle.furnaceDebrisJade");
}

void furnaceDebrisXueFu(const server::furnaceDebrisXueFu&) {
    notBuiltYet("Handle.furnaceDebrisXueFu");
}

void furnaceFurnaceForge(const server::furnaceFurnaceForge&) {
    notBuiltYet("Handle.furnaceFurnaceForge");
}

void ringEliteRing(const server::ringEliteRing&) {
    notBuiltYet("Handle.ringEliteRing");
}

void ringReborn(const server::ringReborn&) {
    notBuiltYet("Handle.ringReborn");
}

void ringRebornCdUpdate(const server::ringRebornCdUpdate&) {
    notBuiltYet("Handle.ringRebornCdUpdate");
}

void ringRingForge(const server::ringRingForge&) {
    notBuiltYet("Handle.ringRingForge");
}

// The client has no use for this one.
void ringDebrisRing(const server::ringDebrisRing&) {}

} // namespace jade::Handle
