#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/net/WebDownload.h"

#include <deque>
#include <optional>
#include <vector>

namespace jade {

struct DownloadRequest {
    /// Below the host on the server, and below `saveDir` in the data folder.
    std::string path;
    Callback<> callback;
    Callback<const std::string&> errcall; ///< Gets the error text.
    std::string versoin;                  ///< For the version suffix of the file server's addresses.
    std::string saveDir;
    std::optional<std::int64_t> size;
    std::optional<std::string> digest;
    std::optional<std::string> webHost; ///< Nothing means the file server.
    /// The bytes loaded and the total, which is 0 while unknown.
    Callback<std::int64_t, std::int64_t> progressCallback;
    bool resumeBroken = false;
    /// The file counts only when the update server's signature, which lies beside it, verifies.
    bool needsProof = false;
};

/// The download queue. It fetches one file at a time, and puts a file in its place only once it has passed
/// its checks. It never retries: that is the caller's choice.
class Downloader : public Singleton<Downloader> {
public:
    static constexpr std::string_view digestError = "digest error";
    static constexpr std::string_view proofError = "更新版本文件失败";

    /// Starts serving the requests. A second call does nothing.
    static void init();
    /// Requests for one path share one download, and each is told its outcome.
    static void load(DownloadRequest request);
    /// Fetches a signed file from the update server into the download folder, and hands over its text.
    static void loadControlFile(std::string path, Callback<const std::string&> onText,
                                Callback<const std::string&> errcall = {},
                                Callback<std::int64_t, std::int64_t> progressCallback = {});

    /// A file's name on the file server.
    static std::string nameOnFileServer(std::string_view path, std::string_view version);

private:
    class Host;

    void Update();
    void start();
    void onDownloaded(const WebDownload::Result& result);
    void onProof(const HttpResponse& response);
    void accept();
    void reject(std::string_view error);
    void complete(const std::string& error);

    const DownloadRequest& currentTask() const { return dicList_.at(taskList_.front()).front(); }
    std::string address() const;
    std::string savePath() const { return currentTask().saveDir + currentTask().path; }
    std::string partialPath() const { return savePath() + ".part"; }

    bool inited_ = false;
    bool isLoading_ = false;
    std::deque<std::string> taskList_; ///< The paths, the one that is loading first.
    StringMap<std::vector<DownloadRequest>> dicList_;
    WebDownload webDownload_;
};

} // namespace jade
