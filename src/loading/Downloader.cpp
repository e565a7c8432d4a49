/*
 * Serves queued downloads one path at a time. load() files requests under their path, the Update()
 * of each frame starts the front path when nothing is loading, and the result returns through
 * onDownloaded() and, for signed files, onProof(). Bytes go to a ".part" file, which accept()
 * renames into place and reject() deletes. Every outcome ends in complete(), which frees the queue
 * and tells the waiting requests. Until then the front of taskList_ must not change, because all
 * steps find their request through it.
 */
#include "loading/Downloader.h"

#include "Config.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Signature.h"
#include "engine/net/Http.h"
#include "engine/nodes/ScriptBehaviour.h"
#include "loading/Manifest.h"

namespace jade {

namespace {

/// The most that is taken of a file whose size nobody announced.
constexpr std::int64_t maxUnannouncedSize = 64 << 20;

const std::string& hostOf(const DownloadRequest& request) {
    return request.webHost ? *request.webHost : Config::instance().PATH_WEB;
}

} // namespace

/// Gives the queue its turn in every frame.
class Downloader::Host : public ScriptBehaviour {
    void Update() override { instance().Update(); }
};

void Downloader::init() {
    if (!std::exchange(instance().inited_, true))
        Node::create("Downloader").addComponent<Host>().setEnabled(true);
}

// A path is queued only with its first request; later ones join the list, even while the file is
// loading. The first request alone decides host, folder, size, digest and proof, since
// currentTask() returns the front one.
void Downloader::load(DownloadRequest request) {
    auto& self = instance();
    auto& requests = self.dicList_[request.path];
    if (requests.empty()) self.taskList_.push_back(request.path);
    requests.push_back(std::move(request));
}

void Downloader::loadControlFile(std::string path, Callback<const std::string&> onText,
                                 Callback<const std::string&> errcall,
                                 Callback<std::int64_t, std::int64_t> progressCallback) {
    const Config& config = Config::instance();
    // Captures copies, because path and errcall are moved into the request below.
    const auto handOver = [file = config.PATH_SERVER_STORAGE + path, onText, errcall] {
        if (const auto text = FileUtils::read(file)) return onText(*text);
        errcall("read error");
    };
    // No size is given, so the limit of 64 << 20, or 67108864 bytes, applies. Naming a webHost
    // also keeps the version suffix off the address.
    load({.path = std::move(path),
          .callback = handOver,
          .errcall = std::move(errcall),
          .saveDir = config.PATH_SERVER_STORAGE,
          .webHost = config.PATH_WEB_VER,
          .progressCallback = std::move(progressCallback),
          .needsProof = true});
}

// With the suffix "_%s" and version "12", "a.zip" becomes "a.zip_12". Only the first "%s" is
// replaced; a suffix without one is appended as it is.
std::string Downloader::nameOnFileServer(std::string_view path, std::string_view version) {
    const Config& config = Config::instance();
    if (!config.SUPPORT_DOWNLOAD_ADDITIONAL_EXTENSIONS) return std::string(path);
    constexpr std::string_view place = "%s";
    std::string suffix = config.DOWNLOAD_ADDITIONAL_EXTENSIONS;
    if (const auto at = suffix.find(place); at != suffix.npos) suffix.replace(at, place.size(), version);
    return std::string(path) + suffix;
}

// A path that fails at once also ends in complete(), so the next one waits for the next frame.
void Downloader::Update() {
    if (!isLoading_ && !taskList_.empty()) start();
}

void Downloader::start() {
    isLoading_ = true;
    const DownloadRequest& task = currentTask();
    // saveDir comes from the caller too, so the joined path is checked as well as the path itself,
    // before either is used.
    if (!isUpdatePath(task.path) || !isUpdatePath(savePath())) return complete("path error");
    if (hostOf(task).empty())
        return complete(task.webHost ? "PATH_WEB_VER is not set" : "PATH_WEB is not set");

    const bool started = webDownload_.Download({.url = address(),
                                                .savePath = FileUtils::locate(partialPath()).value(),
                                                .maxSize = task.size.value_or(maxUnannouncedSize),
                                                .resume = task.resumeBroken,
                                                .onProgress = task.progressCallback,
                                                .onDone = {this, &Downloader::onDownloaded}});
    if (!started) complete("[ERROR:] WebDownload.Download loading");
}

std::string Downloader::address() const {
    const DownloadRequest& task = currentTask();
    return hostOf(task) +
           Http::escapePath(task.webHost ? task.path : nameOnFileServer(task.path, task.versoin));
}

void Downloader::onDownloaded(const WebDownload::Result& result) {
    const DownloadRequest& task = currentTask();
    // A transfer that broke off can be continued, but a file of the wrong size cannot, so a size
    // error always deletes the part.
    const bool brokeOff = !result.error.empty() && result.error != WebDownload::sizeError;
    if (brokeOff && task.resumeBroken)
        return complete(result.error); // What arrived is kept for the next try.
    if (!result.error.empty()) return reject(result.error);
    // Catches a file that ended early without an error: 900 bytes of an announced 1000 are
    // rejected.
    if (task.size && result.size != *task.size) return reject(WebDownload::sizeError);
    if (task.digest && result.digest != *task.digest) return reject(digestError);
    if (!task.needsProof) return accept();
    // isLoading_ stays true during this second request, so the queue waits for the signature.
    Http::instance().get(address().append(Signature::extension), {this, &Downloader::onProof});
}

void Downloader::onProof(const HttpResponse& response) {
    const std::string& key = Config::instance().UPDATE_PUBLIC_KEY;
    const auto content = FileUtils::read(partialPath());
    if (response.error.empty() && content && Signature::verify(*content, response.body, key)) return accept();

    // The log gets the particular cause; the requests see only proofError.
    const std::string problem = response.error.empty() ? "it does not verify" : response.error;
    Log::warning("[Downloader] no valid signature of {}: {}", currentTask().path,
                 key.empty() ? "UPDATE_PUBLIC_KEY is not set" : problem);
    reject(proofError);
}

void Downloader::accept() {
    if (!FileUtils::rename(partialPath(), savePath())) return reject("write error");
    complete({});
}

void Downloader::reject(std::string_view error) {
    // Must come before complete(), which removes the queue entry that partialPath() is built from.
    FileUtils::remove(partialPath());
    complete(std::string(error));
}

void Downloader::complete(const std::string& error) {
    // The requests are taken out and the queue is freed before any callback runs, so a callback
    // may call load() for the same path and have it queued afresh.
    const auto requests = std::move(dicList_.extract(taskList_.front()).mapped());
    taskList_.pop_front();
    isLoading_ = false;
    for (const DownloadRequest& request : requests)
        guard({"download", request.path},
              [&] { error.empty() ? request.callback() : request.errcall(error); });
}

} // namespace jade
