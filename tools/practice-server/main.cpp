// The practice server on the real clock and a real port. See docs/practice-server.md.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "practice/Server.h"
#include "practice/TcpListener.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace jade;
    try {
        std::uint16_t port = 16667;
        practice::Options options;
        CLI::App app("A game server to practise on. It keeps everything in memory.", "practice-server");
        app.add_option("--port", port, "Listen on this port of 127.0.0.1")->capture_default_str();
        options.addTo(app);
        // Asking for help arrives as an exception too. Caught here it prints the help and exits
        // normally; real parse errors pass on to the outer handler and exit with 2.
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return app.exit(help);
        }

        // The order matters: starting the server needs a clock in the current context, and the
        // random numbers are seeded from that clock.
        Context context;
        Random::instance().seed(static_cast<std::uint64_t>(context.emplace<Clock, SystemClock>().unixTime()));
        practice::Server& server = practice::Server::start(options);
        practice::TcpListener listener(server, port);
        // ./run waits for this line.
        fmt::print("practice-server: listening on 127.0.0.1:{}\n", listener.port());
        // Output to a pipe is buffered, so without the flush the waiting script might not see the
        // line.
        std::fflush(stdout);
        for (;;) {
            listener.serveFor(server.secondsToNextWork());
            server.update();
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "practice-server: {}\n", failure.what());
        return 2;
    }
}
