/*
 * Streams an HTTP answer into a file through a Target, which limits, writes and digests the bytes
 * as they come. `request` starts a transfer at the length that the Target found on disk, and
 * `onResponse` closes the Target, then reports the result or asks once more from the beginning. A
 * `target_` that is set marks a download as running.
 */
#include "engine/net/WebDownload.h"

#include "engine/io/Digest.h"
#include "engine/net/Http.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace jade {

namespace {

constexpr long wholeFile = 200;
constexpr long rangeNotSatisfiable = 416;

} // namespace

/// The file being written. Its digest is taken on the way, so a large file is never read back in one frame.
class WebDownload::Target {
public:
    explicit Target(const Job& job) : path_(job.savePath), maxSize_(job.maxSize), append_(job.resume) {
        if (!append_) return;
        std::ifstream kept(path_, std::ios::binary);
        std::string piece(1 << 16, '\0');
        // The last piece is usually short and puts the stream in a failed state, so the byte count
        // decides: 100000 bytes come as 65536, 34464 and 0. A missing file gives 0 at once and
        // counts as empty.
        while (kept.read(piece.data(), std::ssize(piece)).gcount() > 0)
            count({piece.data(), static_cast<std::size_t>(kept.gcount())});
    }

    std::int64_t size() const { return size_; }

    bool write(std::string_view bytes) {
        // Kept bytes count towards the limit, and a piece that would pass it is refused whole:
        // with a limit of 100 and 90 kept, 10 more fit and 11 do not.
        if (size_ + std::ssize(bytes) > maxSize_) {
            error_ = sizeError;
            return false;
        }
        if (!open() || std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
            return failed();
        count(bytes);
        return true;
    }

    Result close(const std::string& transferError) {
        if (error_.empty() && transferError.empty() && !settle()) failed();
        // `release` comes first so that the deleter does not close the file a second time. Bytes
        // still buffered are written here, so this call can fail too.
        if (file_ && std::fclose(file_.release()) != 0) failed();
        return {error_.empty() ? transferError : error_, size_, digest_.text()};
    }

private:
    bool open() {
        if (file_) return true;
        std::error_code shownByOpening;
        std::filesystem::create_directories(path_.parent_path(), shownByOpening);
        // Opened by the first write or by a successful close, so a transfer that fails before its
        // first byte leaves an older file alone, although "wb" would empty it.
        file_.reset(std::fopen(path_.c_str(), append_ ? "ab" : "wb"));
        return file_ != nullptr;
    }

    /// Creates the file if it is empty, and makes it survive a loss of power: it is about to be relied on.
    bool settle() { return open() && std::fflush(file_.get()) == 0 && ::fdatasync(fileno(file_.get())) == 0; }

    void count(std::string_view bytes) {
        size_ += std::ssize(bytes);
        digest_.add(bytes);
    }

    bool failed() {
        error_ = "write error: " + std::generic_category().message(errno);
        return false;
    }

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path path_;
    std::int64_t maxSize_;
    bool append_;
    std::unique_ptr<std::FILE, Close> file_;
    std::int64_t size_ = 0;
    Digest digest_;
    std::string error_;
};

WebDownload::WebDownload() = default;
WebDownload::~WebDownload() = default;

bool WebDownload::Download(Job job) {
    if (target_) return false;
    job_ = std::move(job);
    request();
    return true;
}

void WebDownload::request() {
    target_ = std::make_unique<Target>(job_);
    resumedFrom_ = target_->size();
    Http::instance().start({.url = job_.url,
                            .resumeFrom = resumedFrom_,
                            .onData = [this](std::string_view bytes) { return target_->write(bytes); },
                            .onProgress = job_.onProgress,
                            .onDone = {this, &WebDownload::onResponse}});
}

void WebDownload::onResponse(const HttpResponse& response) {
    const Result result = std::exchange(target_, nullptr)->close(response.error);
    // Status 200 means that the server sent the whole file, which has landed behind the kept
    // bytes; 416 means that it has nothing at that offset. With `resume` off the next Target
    // starts at 0, so this branch cannot be taken twice in a row.
    if (resumedFrom_ > 0 && (response.status == wholeFile || response.status == rangeNotSatisfiable)) {
        job_.resume = false;
        return request();
    }
    job_.onDone(result);
}

} // namespace jade
