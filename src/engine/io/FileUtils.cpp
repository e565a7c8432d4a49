/*
 * Keeps file access inside one data folder, which the singleton holds. Paths pass through locate,
 * which refuses one that would lead out. create, writeAppend and rename hand their change to
 * write, which makes the parent folders, runs the change and logs a failure; remove logs nothing.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <fstream>

namespace jade {
namespace fs = std::filesystem;
namespace {

/// Runs `change` on the place of a file, and reports its failure.
template <class Change>
bool write(std::string_view file, Change change) {
    const std::optional<fs::path> path = FileUtils::locate(file);
    if (!path) {
        Log::error("cannot write {}: it is outside the data folder", file);
        return false;
    }
    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    // The change runs only if the folders could be made, and the error it returns decides the
    // answer.
    if (!error) error = change(*path);
    if (error) Log::error("cannot write {}: {}", file, error.message());
    return !error;
}

} // namespace

// temporary_ is declared before folder_, so it is built first and its path can be copied here.
FileUtils::FileUtils() : temporary_(std::in_place), folder_(temporary_->path()) {}

// Made absolute so that a later change of the working directory does not move it.
FileUtils::FileUtils(const fs::path& folder) : folder_(fs::absolute(folder)) {}

const fs::path& FileUtils::dataFolder() {
    return instance().folder_;
}

std::optional<fs::path> FileUtils::locate(std::string_view file) {
    if (!files::staysInside(file)) return std::nullopt;
    return dataFolder() / file;
}

bool FileUtils::fileExists(std::string_view file) {
    return size(file).has_value();
}

std::optional<std::uint64_t> FileUtils::size(std::string_view file) {
    const std::optional<fs::path> path = locate(file);
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(*path, error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> FileUtils::read(std::string_view file) {
    const std::optional<fs::path> path = locate(file);
    return path ? files::read(*path) : std::nullopt;
}

bool FileUtils::create(std::string_view file, std::string_view content) {
    return write(file, [content](const fs::path& path) { return files::replace(path, content); });
}

bool FileUtils::writeAppend(std::string_view file, std::string_view content) {
    // The size is taken before the file is opened, so a failed append can be cut back: 100 bytes
    // plus a partial 7 return to 100.
    return write(file, [content, oldSize = size(file).value_or(0)](const fs::path& path) {
        std::ofstream stream(path, std::ios::binary | std::ios::app);
        stream << content;
        // Closing flushes the buffer, so a full disk may show up only here; the stream is tested
        // afterwards.
        stream.close();
        if (stream) return std::error_code();

        // An error code of 0 would read as success, so EIO stands in for it.
        const std::error_code error(errno ? errno : EIO, std::generic_category());
        std::error_code ignored;
        fs::resize_file(path, oldSize, ignored);
        return error;
    });
}

bool FileUtils::rename(std::string_view from, std::string_view to) {
    return write(to, [source = locate(from)](const fs::path& path) {
        if (!source) return std::make_error_code(std::errc::no_such_file_or_directory);
        std::error_code error;
        fs::rename(*source, path, error);
        return error;
    });
}

// A file that is not there sets no error and answers true; a path outside the folder answers
// false.
bool FileUtils::remove(std::string_view file) {
    const std::optional<fs::path> path = locate(file);
    std::error_code error;
    if (path) fs::remove(*path, error);
    return path && !error;
}

} // namespace jade
