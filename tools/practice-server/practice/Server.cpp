/*
 * Carries each request from bytes to a feature: it is decoded, crosses the line that may delay it,
 * is tried as a console line if it is chat, and otherwise goes to a handler or a fallback. The
 * update delivers delayed messages and runs the ticks that are due; the time to the next work
 * tells the caller when to update again. Starting must come first, as it sets the tick's schedule
 * and registers commands and features.
 */
#include "practice/Server.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "practice/Feature.h"
#include "practice/features/Accounts.h"

namespace jade::practice {

void installFeatures(); // The build writes it.

namespace {

constexpr double tickSeconds = 1.0 / Server::ticksPerSecond;
/// After a longer stall, such as a laptop's sleep, the ticks that were missed are not made up for.
constexpr double longestCatchUp = 1;
/// Keeps rounding from putting a tick into the frame after the one it is due in.
constexpr double slack = 1e-6;
constexpr int worldChannel = 1;

std::string_view firstWord(std::string_view line) {
    return line.substr(0, line.find(' '));
}

std::optional<wire::Message> decodeRequest(ByteView bytes) {
    try {
        return wire::Message::decode(MessageDirection::Request, bytes);
    } catch (const Failure& failure) {
        Log::warning("dropped a malformed request: {}", failure.what());
        return std::nullopt;
    }
}

} // namespace

Server& Server::start(const Options& options) {
    Server& server = instance();
    server.options = options;
    server.nextTickAt_ = Clock::instance().realtime() + tickSeconds;
    server.addCommand("help", [&server](Role& role, Arguments&) { server.showHelp(role); });
    server.addCommand("lag MS [JITTER]", [&server](Role&, Arguments& words) {
        // Both numbers are read before either is stored, so a refused jitter leaves the old delay
        // in place. "lag 200" sets the jitter to 0.
        const std::int64_t delay = words.number(0, Options::longestLag);
        server.options.jitter = static_cast<int>(words.number(0, Options::longestLag, 0));
        server.options.delay = static_cast<int>(delay);
    });
    installFeatures();
    return server;
}

void Server::receive(Session& session, ByteView bytes) {
    const Context::Scope scope(context_);
    const std::optional<wire::Message> request = decodeRequest(bytes);
    if (!request) return;
    // The message is copied, as the decoded request is gone by the time a delayed one arrives. The
    // connection number is compared on arrival, to drop what was sent before a disconnect.
    line.carry(session, SlowLine::toServer,
               [this, &session, message = *request, number = session.connection] {
                   if (number == session.connection) handle(session, message);
               });
}

void Server::handle(Session& session, const wire::Message& request) {
    guard({"request", request.name()}, [&] {
        // A refusal is caught inside the guard, so it becomes an answer to the client instead of a
        // failure of the request.
        try {
            if (!runAsCommand(session, request)) dispatch(session, request);
        } catch (const Refusal& refusal) {
            session.send(refusal.answer);
        }
    });
}

void Server::dispatch(Session& session, const wire::Message& request) {
    // Handlers are searched before fallbacks, so it does not matter which of the two was
    // registered first.
    for (const StringMap<Handler>* table : {&handlers_, &fallbacks_})
        if (const auto found = table->find(request.name()); found != table->end())
            return found->second(session, request);
    Log::info("nobody handles {}", request.name());
}

void Server::disconnect(Session& session) {
    const Context::Scope scope(context_);
    // Counting up makes messages still under way in either direction stale, even if logging out
    // fails.
    ++session.connection;
    guard({"disconnect"}, [&] { Accounts::instance().logOut(session); });
}

void Server::update() {
    const Context::Scope scope(context_);
    const double now = Clock::instance().realtime();
    line.deliverDue();
    // If a tick was due at 100 and it is now 110, the schedule jumps to 109, and about 21 ticks
    // run instead of 201.
    nextTickAt_ = std::max(nextTickAt_, now - longestCatchUp);
    for (; nextTickAt_ <= now + slack; nextTickAt_ += tickSeconds)
        guard({"tick"}, [&] { tell(Tick{++tick_}); });
}

double Server::secondsToNextWork() const {
    // Overdue work gives 0, not a negative wait. The clock comes from the server's own context,
    // since this call does not make it current.
    return std::max(std::min(nextTickAt_, line.nextArrival()) - context_.get<Clock>().realtime(), 0.0);
}

bool Server::runAsCommand(Session& session, const wire::Message& request) {
    if (!session.role || !request.is<request::chatChannel>()) return false;
    const auto chat = request.as<request::chatChannel>();
    // False sends the request on to dispatch, so chat that is no command is handled as ordinary
    // chat.
    return chat.channel == worldChannel && runCommand(*session.role, chat.content);
}

bool Server::runCommand(Role& role, std::string_view text) {
    const Context::Scope scope(context_);
    const auto found = commands_.find(firstWord(text));
    if (found == commands_.end()) return false;
    // Only the name is cut off: "lag 200 50" leaves " 200 50", and the arguments skip the leading
    // blank.
    Arguments arguments(text.substr(found->first.size()), found->second.usage);
    found->second.run(role, arguments);
    return true;
}

void Server::showHelp(Role& role) const {
    std::string all;
    for (const auto& [name, command] : commands_) all += (all.empty() ? "" : ", ") + command.usage;
    role.send(server::confirmReq{.str = all});
}

void Server::addHandler(std::string_view request, Handler handler, bool isFallback) {
    const bool isFirst = (isFallback ? fallbacks_ : handlers_).emplace(request, std::move(handler)).second;
    ensure(isFirst, "two features handle {}", request);
}

void Server::addCommand(std::string usage, Command command) {
    // The name is copied out before the usage it points into is moved away.
    const std::string name(firstWord(usage));
    const bool isFirst = commands_.emplace(name, ConsoleCommand{std::move(usage), std::move(command)}).second;
    ensure(isFirst, "two features have the command {}", name);
}

} // namespace jade::practice
