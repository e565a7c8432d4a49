#pragma once

#include "engine/core/Context.h"
#include "engine/io/Files.h"
#include "practice/Options.h"

#include <string_view>

namespace jade {

class HeadlessClient;
class SteppedClock;

namespace practice {
class Role;
class Server;
} // namespace practice

/// The practice server on the stepped clock, with headless clients for players. Time passes for all alike: a
/// frame of any client is a frame of the server and of every other client.
class InProcessServer {
public:
    /// The server's log goes to this first client's, so a failure of the server is one of its `errors()`.
    explicit InProcessServer(HeadlessClient& client, const practice::Options& options = {});
    ~InProcessServer();

    /// Serves one more client, which must not have started yet and must outlive the server.
    void serve(HeadlessClient& client);
    /// Moves the hour of the server and of every client on by as much, as a clock that is set forward: no
    /// time passes for the timers.
    void setForward(double seconds);
    /// Runs a console line for the client's role. Throws when the server does not know it, or refuses it.
    void console(HeadlessClient& client, std::string_view line);

    /// Runs `work(role)` on the server's side, where features and tables are the server's own.
    template <class Work>
    auto withRole(HeadlessClient& client, Work work) {
        const Context::Scope scope(*context_);
        return work(roleOf(client));
    }

private:
    class Link;

    practice::Role& roleOf(const HeadlessClient& client) const;
    void step(const HeadlessClient& leader);

    files::TemporaryFolder voiceExchange_; ///< Through which the clients hear each other.
    std::unique_ptr<Context> context_;
    Ref<SteppedClock> clock_;
    Ref<practice::Server> server_;
    std::vector<std::unique_ptr<Link>> links_;
    bool isStepping_ = false;
};

} // namespace jade
