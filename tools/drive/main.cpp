// Runs the client headless, one command a line. See docs/drive.md.

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "harness/Commands.h"
#include "harness/HeadlessClient.h"
#include "harness/InProcessServer.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Reads the options, builds the client with its settings and the chosen server, then answers each
// input line with one line of JSON. End of input returns 0, and an exception that gets this far is
// printed to standard error and returns 2.
int main(int argc, char** argv) {
    using namespace jade;
    try {
        std::optional<std::filesystem::path> dataFolder;
        std::string server = "practice";
        std::vector<std::string> settings;
        practice::Options options;
        Launch launch;
        bool showsWindow = false;
        CLI::App app("Runs the client without a screen: a command a line in, a JSON line out.", "drive");
        app.add_option("--data-dir", dataFolder, "Keep the player's files here, not in a temporary folder")
            ->type_name("DIR");
        app.add_option("--server", server, "Who answers the client")
            ->check(CLI::IsMember({"practice", "none"}));
        app.add_option("--set", settings, "Give a setting; may be repeated")->type_name("NAME=VALUE");
        app.add_option("--zone", launch.zone, "Hours that the clock's time zone is ahead of UTC")
            ->type_name("HOURS")
            ->capture_default_str();
        app.add_option("--tables", launch.tables, "Lay the tables in this folder over the shipped ones")
            ->type_name("DIR");
        app.add_option("--maps", launch.maps, "Lay the maps in this folder over the shipped ones")
            ->type_name("DIR");
        app.add_flag("--window", showsWindow,
                     "Show each frame in a real window too, which holds the frames to 60 a second");
        options.addTo(app);
        // A request for help is thrown too. It is caught here to print the text and return the
        // parser's own code, while parse errors go on to the outer handler.
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return app.exit(help);
        }

        HeadlessClient client(dataFolder);
        Log::instance().toStandardError = true;
        for (const std::string& setting : settings) client.set(setting);
        prepare(client, launch);
        // Declared after the client so that it is destroyed before it: its destructor still clears
        // the client's hook. With "none" it stays empty.
        std::optional<InProcessServer> practice;
        if (server == "practice") practice.emplace(client, options);
        std::optional<Display> window;
        if (showsWindow) {
            client.context();
            window.emplace("Jadegate");
            client.afterFrame = [&window] {
                window->present();
                window->pollEvents();
            };
        }
        client.start();
        for (std::string line; std::getline(std::cin, line);) {
            // Input with Windows line ends keeps a carriage return after `getline`.
            if (line.ends_with('\r')) line.pop_back();
            // `std::endl` flushes, so a program at the other end of a pipe gets the answer before
            // it has to send the next command.
            std::cout << runCommand(client, line).dump() << std::endl;
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "drive: {}\n", failure.what());
        return 2;
    }
}
