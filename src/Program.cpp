// The client in a real window, on the real clock and the real network.

#include "Config.h"
#include "Main.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Installer.h"
#include "engine/io/FileUtils.h"
#include "engine/net/TcpTransport.h"
#include "engine/platform/Display.h"
#include "engine/voice/LocalYmChat.h"

#include <CLI/CLI.hpp>

namespace jade {
namespace {

struct Options {
    std::string settingsFile;
    std::vector<std::string> settings;
    std::string dataFolder;
    bool listSettings = false;
};

void play(const Options& options) {
    Context context;
    Config& config = Config::instance();
    if (!options.settingsFile.empty()) config.readFile(options.settingsFile);
    for (const std::string& setting : options.settings) config.set(setting);
    if (!options.dataFolder.empty()) config.PATH_DATA = options.dataFolder;
    if (options.listSettings) return fmt::print("{}", config.listing());

    context.emplace<Clock, SystemClock>();
    Display display("玉门 Jadegate");
    if (config.PATH_DATA.empty()) config.PATH_DATA = Device::userDataFolder();
    context.emplace<FileUtils>(config.PATH_DATA);
    context.emplace<Transport, TcpTransport>();
    context.emplace<Installer, LocalInstaller>();
    useSoundDevice(context);
    context.emplace<YmChat, LocalYmChat>(std::filesystem::path(Device::userDataFolder()) / "voice");

    Main::main();
    while (!Device::isQuitting()) {
        display.pollEvents();
        Main::frame();
        display.present();
    }
}

} // namespace
} // namespace jade

int main(int argc, char** argv) {
    try {
        jade::Options options;
        CLI::App app("Jadegate, the game's client.", "jadegate");
        app.add_option("--set", options.settings, "Give a setting; may be repeated")->type_name("NAME=VALUE");
        app.add_option("--settings", options.settingsFile, "Read settings from a file, one a line")
            ->type_name("FILE");
        app.add_option("--data-dir", options.dataFolder, "Keep the player's files here")->type_name("DIR");
        app.add_flag("--list-settings", options.listSettings, "Print every setting, and exit");
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return app.exit(help);
        }
        jade::play(options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "jadegate: {}\n", failure.what());
        return 2;
    }
}
