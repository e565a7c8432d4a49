#include "Main.h"

#include "Config.h"
#include "Global.h"
#include "engine/Engine.h"
#include "engine/io/FileUtils.h"
#include "engine/net/SocketManager.h"
#include "engine/voice/YmChat.h"
#include "loading/Downloader.h"
#include "loading/Loading.h"

namespace jade::Main {

void main() {
    Config& config = Config::instance();
    config.finishLoading();
    if (!Config::isPhone()) return enter();

    if (!FileUtils::fileExists(config.VERSION_NUM))
        FileUtils::create(config.VERSION_NUM, VersionCheck::defaultTrack);
    Downloader::init();
    Loading::init(enter);
}

void enter() {
    Global::instance().init();
}

void frame() {
    SocketManager::instance().poll();
    if (YmChat* voice = YmChat::find()) voice->poll();
    runFrame();
}

} // namespace jade::Main
