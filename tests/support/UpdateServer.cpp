/*
 * Serves a published update site over loopback HTTP, and spoils chosen answers so that a test can
 * see how the client copes. Requests are handled on the listener's threads while the test injects
 * faults and takes the recorded requests from its own, so both sides share that state under one
 * mutex. `settings` gives the client the address and public key to use, `publish` fills the folder
 * that is served, and `heal` ends all faults and lets stalled answers go.
 */
#include "support/UpdateServer.h"

#include "engine/core/Failure.h"
#include "loading/VersionCheck.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace jade {

// Owns the HTTP server and its thread. The constructor returns only when the server is running, so
// a client may connect at once.
class UpdateServer::Listener {
public:
    explicit Listener(std::filesystem::path folder) : folder_(std::move(folder)) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(3); };
        server_.set_keep_alive_max_count(1); // An idle connection would hold up the end of the test.
        server_.set_tcp_nodelay(true);
        server_.Get(".*", [this](const auto& request, auto& response) { serve(request, response); });
        // Posts are recorded like other requests, but no fault applies to them.
        server_.Post(".*", [this](const auto& request, auto& response) {
            record(request);
            response.set_content("ok", "text/plain");
        });
        // The system picks a free port, and binding before the thread starts makes the number
        // known to `address`.
        port = server_.bind_to_any_port("127.0.0.1");
        ensure(port > 0, "cannot listen on loopback");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Listener() { server_.stop(); } // The thread is the last member, so it is joined before the others go.

    int port = 0;
    std::mutex mutex; ///< Guards the members below.
    std::condition_variable healed;
    std::map<std::string, Fault> faults;
    std::vector<Request> requests;

private:
    /// Answers the fault that the request is to meet.
    std::optional<Fault> record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        // The path is kept without its leading slash, so it compares directly with a file's path
        // on the site.
        requests.push_back({request.path.substr(1), request.get_header_value("Range"), request.body});
        // Where several endings fit, the first in alphabetical order wins, not the longest or the
        // latest.
        for (const auto& [ending, fault] : faults)
            if (request.path.ends_with(ending)) return fault;
        return std::nullopt;
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        // Recorded before the file is looked up, so requests that end in an error are listed too.
        const auto fault = record(request);
        auto content = files::read(folder_ / request.path.substr(1));
        if (!content || fault == Fault::NotFound || fault == Fault::ServerError) {
            response.status = fault == Fault::ServerError ? 500 : 404;
            response.body = "<html>Sorry</html>";
            return;
        }
        if (fault == Fault::Cut || fault == Fault::Stall) return serveHalf(*content, *fault, response);
        // These three changes are made before the length is announced, so the transfer itself
        // looks complete and only a check of size or content can tell. The last one flips a single
        // bit and keeps the size.
        if (fault == Fault::Shorter) content->pop_back();
        if (fault == Fault::Longer) content->push_back('!');
        if (fault == Fault::Altered) content->front() ^= 1;
        // The library cuts the body to the request's ranges, and has no switch for that.
        if (fault == Fault::NoRanges) const_cast<httplib::Request&>(request).ranges.clear();
        response.set_content(*content, "application/octet-stream");
    }

    void serveHalf(const std::string& content, Fault fault, httplib::Response& response) {
        // Holds its own copy of the content, because the library calls it after `serveHalf` has
        // returned.
        const auto provide = [this, content, fault](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(content.data(), content.size() / 2);
            std::unique_lock lock(mutex);
            // Waits until no fault at all is left; the wait gives up the mutex, so other requests
            // and the test can go on.
            if (fault == Fault::Stall) healed.wait(lock, [this] { return faults.empty(); });
            // False breaks the connection off, after the full length was announced and only half
            // was sent.
            return false;
        };
        response.set_content_provider(content.size(), "application/octet-stream", provide);
    }

    std::filesystem::path folder_;
    httplib::Server server_;
    std::jthread thread_;
};

UpdateServer::UpdateServer() : listener_(std::make_unique<Listener>(folder_.path())) {}

UpdateServer::~UpdateServer() {
    // A stalled answer would otherwise keep its thread waiting, and the listener could not be
    // joined. This runs before the members are destroyed, so the listener is still there.
    heal();
}

std::string UpdateServer::address() const {
    return fmt::format("http://127.0.0.1:{}/", listener_->port);
}

std::vector<std::string> UpdateServer::settings() const {
    return {"PATH_WEB_VER=" + address(), "PATH_WEB=" + address(), "UPDATE_PUBLIC_KEY=" + keys_.publicKey};
}

Site::Changes UpdateServer::publish() {
    const auto changes = site.publishFiles(package);
    site.publishCheck(VersionCheck::defaultTrack, {VersionCheck::Outcome::Update});
    return changes;
}

void UpdateServer::inject(std::string ending, Fault fault) {
    const std::lock_guard lock(listener_->mutex);
    // A second fault for the same ending replaces the first.
    listener_->faults[std::move(ending)] = fault;
}

void UpdateServer::heal() {
    const std::lock_guard lock(listener_->mutex);
    // Cleared under the mutex and before the notification, so that a stalled answer finds the map
    // empty when it wakes.
    listener_->faults.clear();
    listener_->healed.notify_all();
}

std::vector<UpdateServer::Request> UpdateServer::takeRequests() {
    const std::lock_guard lock(listener_->mutex);
    // Hands over the list and leaves an empty one, so each request is seen by one call only.
    return std::exchange(listener_->requests, {});
}

std::vector<std::string> UpdateServer::takePaths() {
    std::vector<std::string> paths;
    for (Request& request : takeRequests()) paths.push_back(std::move(request.path));
    return paths;
}

} // namespace jade
