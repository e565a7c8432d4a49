#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace jade {

struct HttpResponse;

/// Fetches one file at a time to disk.
class WebDownload : public Object {
public:
    struct Result {
        std::string error; ///< Empty on success.
        std::int64_t size = 0;
        std::string digest; ///< Of the whole file, a resumed beginning included.
    };

    struct Job {
        std::string url;
        /// Written as the bytes arrive, and left as it is when the download fails.
        std::filesystem::path savePath;
        /// A longer answer is broken off with `sizeError`, so that no server can fill the disk.
        std::int64_t maxSize = 0;
        /// Keeps what `savePath` holds and asks for the rest; starts afresh if the server cannot do that.
        bool resume = false;
        /// The bytes loaded and the total, which is 0 while unknown.
        Callback<std::int64_t, std::int64_t> onProgress;
        Callback<const Result&> onDone;
    };

    static constexpr std::string_view sizeError = "size error";

    WebDownload();
    ~WebDownload() override;

    /// False when a download is running already. Otherwise `onDone` follows, never before this returns.
    bool Download(Job job);

private:
    class Target;

    void request();
    void onResponse(const HttpResponse& response);

    Job job_;
    std::unique_ptr<Target> target_;
    std::int64_t resumedFrom_ = 0;
};

} // namespace jade
