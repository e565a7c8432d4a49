#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jade {

struct HttpResponse {
    std::string error; ///< Empty on success, which takes a status of 2xx and the whole body.
    long status = 0;
    std::string body; ///< Empty when the request took the body piece by piece.
};

struct HttpRequest {
    std::string url;
    /// An encoded form makes the request a post.
    std::optional<std::string> form;
    /// The first byte wanted. A server that can only start from the beginning fails the request.
    std::int64_t resumeFrom = 0;
    /// Takes the body of a successful answer piece by piece, and answers false to break off. It runs inside
    /// the transfer, so it must not throw or start another.
    std::function<bool(std::string_view)> onData;
    /// The bytes loaded and the total, which is 0 while unknown. Both count from the start of the file.
    Callback<std::int64_t, std::int64_t> onProgress;
    /// The request is dropped when this callback's owner goes.
    Callback<const HttpResponse&> onDone;
};

/// HTTP and HTTPS transfers that never block a frame. Progress and completion are told from `poll` only.
/// Nothing is set up until the first request.
class Http : public Singleton<Http> {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// The most that is kept of a body that is gathered in memory; a longer one fails its request.
    static constexpr std::size_t maxBodySize = 1 << 20;

    Http();
    ~Http() override;

    void start(HttpRequest request);
    void get(std::string url, Callback<const HttpResponse&> onDone);
    void post(std::string url, const Fields& fields, Callback<const HttpResponse&> onDone);

    /// Moves every transfer on. Called once a frame.
    void poll();
    bool busy() const;
    /// Sleeps until a transfer can move on. For a loop that has no frame rate to keep.
    void wait(std::chrono::milliseconds atMost);

    /// Makes a file's path fit for an address. Its slashes stay.
    static std::string escapePath(std::string_view path);

    /// How long a server may stay silent, connected or not, before the request fails.
    std::chrono::milliseconds timeout{20'000};

private:
    class Transfer;
    struct Session;
    std::unique_ptr<Session> session_;
};

} // namespace jade
