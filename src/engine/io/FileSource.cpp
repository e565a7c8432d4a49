/*
 * Reads resource files from folders on disk or from a map in memory, in layers ordered by
 * priority. A lookup stops at the first layer that supplies the file. filesBelow gathers from all
 * layers instead, so one path can turn up more than once.
 */
#include "engine/io/FileSource.h"

#include "engine/io/Files.h"

#include <fstream>

namespace jade {
namespace fs = std::filesystem;

// For a program at /opt/game/bin/client this is /opt/game/resources: one parent_path drops the
// file name, the other drops bin. read_symlink throws if it fails.
fs::path packageFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::shared_ptr<FileSource> FileSource::package() {
    const fs::path root = packageFolder();
    // A file in data hides one with the same path in generated.
    return std::make_shared<FolderSource>(std::vector{root / "data", root / "generated"});
}

// The rest must begin with a slash, so "ui/a.png" is below "ui", but "uix/a.png" and "ui" itself
// are not. `folder` is therefore given without a slash at its end.
bool FileSource::isBelow(std::string_view file, std::string_view folder) {
    return folder.empty() || (file.starts_with(folder) && file.substr(folder.size()).starts_with('/'));
}

std::optional<std::string> FileSource::readStart(std::string_view file, std::size_t bytes) {
    std::optional<std::string> content = read(file);
    if (content && content->size() > bytes) content->resize(bytes);
    return content;
}

std::optional<std::string> FolderSource::read(std::string_view file) {
    for (const fs::path& root : roots_)
        if (std::optional<std::string> content = files::read(root / file)) return content;
    return std::nullopt;
}

std::optional<std::string> FolderSource::readStart(std::string_view file, std::size_t bytes) {
    for (const fs::path& root : roots_) {
        std::ifstream stream(root / file, std::ios::binary);
        // On Linux a stream can open a directory, so that is ruled out separately.
        if (!stream || fs::is_directory(root / file)) continue;
        std::string content(bytes, '\0');
        stream.read(content.data(), static_cast<std::streamsize>(bytes));
        // A 10-byte file asked for 64 bytes gives 10, without the zeros that filled the buffer.
        content.resize(static_cast<std::size_t>(stream.gcount()));
        return content;
    }
    return std::nullopt;
}

std::vector<std::string> FolderSource::filesBelow(std::string_view folder) {
    std::vector<std::string> found;
    for (const fs::path& root : roots_) {
        // With an error code, a root that lacks the folder gives an empty range instead of
        // throwing.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
            if (entry.is_regular_file()) found.push_back(entry.path().lexically_relative(root));
    }
    return found;
}

std::optional<std::string> MemorySource::read(std::string_view file) {
    if (const auto found = files.find(file); found != files.end()) return found->second;
    return beneath_ ? beneath_->read(file) : std::nullopt;
}

std::optional<std::string> MemorySource::readStart(std::string_view file, std::size_t bytes) {
    if (const auto found = files.find(file); found != files.end()) return found->second.substr(0, bytes);
    return beneath_ ? beneath_->readStart(file, bytes) : std::nullopt;
}

std::vector<std::string> MemorySource::filesBelow(std::string_view folder) {
    std::vector<std::string> found = beneath_ ? beneath_->filesBelow(folder) : std::vector<std::string>();
    for (const auto& [file, content] : files)
        if (isBelow(file, folder)) found.push_back(file);
    return found;
}

} // namespace jade
