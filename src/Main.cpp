#include "Main.h"

#include "Config.h"
#include "Global.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/net/SocketManager.h"

namespace jade::Main {

void main() {
    Config::instance().finishLoading();
    enter();
}

void enter() {
    Global::instance().init();
}

void frame() {
    SocketManager::instance().poll();
    Http::instance().poll();
    runFrame();
}

} // namespace jade::Main
