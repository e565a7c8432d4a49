#pragma once

#include "loading/Manifest.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace jade {

class FileSource;
struct ReleaseFile;
struct VersionCheck;

/// The folder that a static web server serves, as both the update server and the file server. Its names
/// follow the current Config. Every operation throws when it fails.
class Site {
public:
    struct Changes {
        int files = 0;
        int changed = 0;
    };

    Site(std::filesystem::path folder, std::string privateKey)
        : folder_(std::move(folder)), privateKey_(std::move(privateKey)) {}

    /// Writes the files that differ from the last release under new versions, and then the manifest. Older
    /// versions stay: a client that is running may still ask for them.
    Changes publishFiles(FileSource& package) const;
    /// Tells the devices of a track what to do at their next start.
    void publishCheck(std::string_view track, const VersionCheck& check) const;
    void publishInstaller(std::string_view track, std::string version, std::string_view package) const;
    void publishServerList(std::string_view table) const;
    void publishAnnouncement(std::string_view channel, std::string_view text) const;

    /// Copies the current release into an application package, which can then start without an update.
    void shipInto(const std::filesystem::path& package) const;

    /// Empty before the first release.
    Manifest manifest() const;
    std::filesystem::path fileOf(const FileRecord& record) const;

    void writeSigned(std::string_view path, std::string_view content) const;

private:
    FileRecord recordOf(const ReleaseFile& file, const std::optional<FileRecord>& previous) const;

    std::filesystem::path folder_;
    std::string privateKey_;
};

} // namespace jade
