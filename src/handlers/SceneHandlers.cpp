// The live map.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void sceneAutoFind(const server::sceneAutoFind&) {
    notBuiltYet("Handle.sceneAutoFind");
}

void sceneHasDie(const server::sceneHasDie&) {
    notBuiltYet("Handle.sceneHasDie");
}

void sceneHasRevive(const server::sceneHasRevive&) {
    notBuiltYet("Handle.sceneHasRevive");
}

void sceneMoveDraw(const server::sceneMoveDraw&) {
    notBuiltYet("Handle.sceneMoveDraw");
}

void scenePkMode(const server::scenePkMode&) {
    notBuiltYet("Handle.scenePkMode");
}

void sceneReliveNum(const server::sceneReliveNum&) {
    notBuiltYet("Handle.sceneReliveNum");
}

void sceneSync(const server::sceneSync&) {
    notBuiltYet("Handle.sceneSync");
}

void sceneTranFinish(const server::sceneTranFinish&) {
    notBuiltYet("Handle.sceneTranFinish");
}

void sceneTranStart(const server::sceneTranStart&) {
    notBuiltYet("Handle.sceneTranStart");
}

} // namespace jade::Handle
