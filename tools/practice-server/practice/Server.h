#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/net/Bytes.h"
#include "practice/Options.h"
#include "practice/SlowLine.h"

#include <functional>
#include <map>

namespace jade::wire {
class Message;
}

namespace jade::practice {

class Arguments;
class Role;
class Session;

/// Hands requests and console lines to the features, and keeps the tick. It knows no network: TcpListener and
/// InProcessServer carry the bytes. It lives in a context of its own, with the features, their tables and a
/// clock, and every call makes that context the current one for its length.
class Server : public Singleton<Server> {
public:
    static constexpr int ticksPerSecond = 20;

    using Handler = std::function<void(Session&, const wire::Message&)>;
    using Command = std::function<void(Role&, Arguments&)>;

    /// Builds the server and all its features in the current context, which must have a Clock.
    static Server& start(const Options& options = {});

    /// Takes one whole message. Whatever it holds, the worst that comes of it is a log line.
    void receive(Session& session, ByteView bytes);
    void disconnect(Session& session);
    /// Runs the ticks that are due, and passes on the delayed messages that are.
    void update();
    double secondsToNextWork() const;
    std::int64_t tick() const { return tick_; }

    /// Runs a console line for a role. False when its first word is no command; a Refusal travels on.
    bool runCommand(Role& role, std::string_view text);

    Options options;
    SlowLine line{options};

    // For Feature

    /// A fallback gives way to a handler; a second handler for one request is a failure.
    void addHandler(std::string_view request, Handler handler, bool isFallback);
    /// The first word of `usage` is the command's name.
    void addCommand(std::string usage, Command command);

private:
    struct ConsoleCommand {
        std::string usage;
        Command run;
    };

    void handle(Session& session, const wire::Message& request);
    void dispatch(Session& session, const wire::Message& request);
    bool runAsCommand(Session& session, const wire::Message& request);
    void showHelp(Role& role) const;

    Context& context_ = Context::current();
    StringMap<Handler> handlers_;
    StringMap<Handler> fallbacks_;
    std::map<std::string, ConsoleCommand, std::less<>> commands_;
    double nextTickAt_ = 0;
    std::int64_t tick_ = 0;
};

} // namespace jade::practice
