#pragma once

#include "engine/core/Context.h"
#include "engine/io/FileSource.h"
#include "engine/io/Files.h"
#include "engine/io/Signature.h"
#include "publish/Site.h"

#include <memory>

namespace jade {

/// A real HTTP server on loopback, over a freshly published folder with a key pair of its own. It serves as
/// the update, file and statistics server, and misbehaves on request.
///
///     UpdateServer server;
///     server.site.publishAnnouncement("local", "...");
///     for (const auto& setting : server.settings()) Config::instance().set(setting);
class UpdateServer {
    files::TemporaryFolder folder_;
    Signature::KeyPair keys_ = Signature::makeKeyPair();

public:
    enum class Fault {
        NotFound,
        ServerError,
        Cut,      ///< The connection ends halfway through the body.
        Stall,    ///< Half of the body, then silence until `heal`.
        Shorter,  ///< A whole answer with a byte less.
        Longer,   ///< A whole answer with a byte more.
        Altered,  ///< The right size, with one byte changed.
        NoRanges, ///< The whole file, whatever part was asked for.
    };

    struct Request {
        std::string path; ///< Decoded, without the leading slash.
        std::string range;
        std::string body;
    };

    UpdateServer();
    ~UpdateServer();

    /// Ends in "/".
    std::string address() const;
    const std::filesystem::path& folder() const { return folder_.path(); }
    /// What points a client at this server, each as "NAME=VALUE".
    std::vector<std::string> settings() const;

    /// Publishes `package`, and has the default track update. Needs a current context.
    Site::Changes publish();

    /// Until `heal`, every request whose path ends in `ending` meets the fault.
    void inject(std::string ending, Fault fault);
    void heal();

    /// The requests since the last call of either. A post is answered with "ok".
    std::vector<Request> takeRequests();
    std::vector<std::string> takePaths();

    MemorySource package;
    Site site{folder_.path(), keys_.privateKey};

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace jade
