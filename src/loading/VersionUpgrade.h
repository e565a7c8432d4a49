#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "loading/LoadedList.h"
#include "loading/Manifest.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace jade {

struct InstallerPackage;

/// A size as the loading screen shows it: "1.50 MB".
std::string megabytes(double bytes);

/// Brings a phone up to date before the game starts, and then serves as the index of its resources.
class VersionUpgrade : public Singleton<VersionUpgrade> {
public:
    using KeyCallback = Callback<const std::string&>;

    struct Callbacks {
        Callback<> completeCall;
        /// The rate, the amounts done and due, and a caption, which is empty for the usual one.
        Callback<double, std::string_view, std::string_view, std::string_view> progressCall;
        Callback<const InstallerPackage&> apkCall;
        /// A control file could not be had: the error, and what fetches that file again.
        Callback<const std::string&, Callback<>> errcall;
    };

    /// Starts the update, unless one is running.
    void init(Callbacks callbacks);
    /// Takes a manifest as the index, and the files that it lists as present.
    void useInstalled(Manifest manifest);

    /// Makes sure that a resource's image bundle is on the device. Both callbacks get the path. A request
    /// made while the bundle downloads is not answered: the first one's callback speaks for it.
    void loadImageFile(std::string_view path, KeyCallback callback, KeyCallback errcall);

    /// Whether the device lacks the file of `remoteInfo`, given the local manifest's record of it, if any.
    static bool isVersionChange(const FileRecord& remoteInfo, const FileRecord* info,
                                const LoadedList& loadedList);

    /// The index of the resources.
    const Manifest& RemoteVersion() const { return remote_; }
    /// What the device held at the end of the update.
    const Manifest& Version() const { return local_; }
    /// The index's record of a file or an image bundle, by its path.
    const FileRecord* path2info(std::string_view path) const;

    /// Reads the local manifest and the loaded-files list, takes `manifest` as the index, and answers the
    /// files that the device lacks.
    std::vector<FileRecord> compareWith(Manifest manifest);

private:
    enum class ImageState { NotStarted, Downloading, Ready };

    /// One run through the files that are still to come.
    struct Pass {
        std::vector<FileRecord> waiting;
        std::vector<FileRecord> failed;
        double loadedBytes = 0;
        double totalBytes = 0;
    };

    void startFromPackage();
    void fetchVersionCheck();
    void onCheckProgress(std::int64_t loaded, std::int64_t total);
    void onVersionCheck(const std::string& text);
    void startAtOnce();
    void fetchManifest();
    void onManifest(const std::string& text);
    void onControlFileError(void (VersionUpgrade::*fetch)(), const std::string& error);

    void beginPass(std::vector<FileRecord> records);
    void downloadNext();
    void onFileLoaded(const FileRecord& record);
    void onFileError(const FileRecord& record, const std::string& error);
    void showPass(std::string_view caption);
    void finish();
    /// Enters the downloaded files in the local manifest. False when it had them all.
    bool fold();
    void complete();

    void setIndex(Manifest manifest);
    void onLoadImageFile(const std::string& key, const FileRecord& record, const KeyCallback& callback);
    void onLoadImageFileError(const std::string& key, const KeyCallback& errcall, const std::string& error);

    Callbacks callbacks_;
    bool running_ = false;
    Manifest remote_;
    Manifest local_;
    std::unordered_map<std::string_view, const FileRecord*> byPath_; ///< Points into `remote_`.
    LoadedList loadedList_;
    Pass pass_;
    StringSet loggedFailures_;
    StringMap<ImageState> imageStates_;
};

} // namespace jade
