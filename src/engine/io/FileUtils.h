#pragma once

#include "engine/core/Context.h"
#include "engine/io/Files.h"

#include <cstdint>

namespace jade {

/// The files in the player's data folder. Every path is relative to that folder; one that would leave it
/// names no file, and cannot be written. A write that fails logs one error line, answers false and leaves the
/// file as it was.
///
/// Hand the folder in with `context.emplace<FileUtils>(folder)`. Otherwise it is a fresh temporary one that
/// goes with the context.
class FileUtils : public Singleton<FileUtils> {
public:
    FileUtils();
    explicit FileUtils(const std::filesystem::path& folder);

    static const std::filesystem::path& dataFolder();
    /// Where a file is, for a library that opens it by itself.
    static std::optional<std::filesystem::path> locate(std::string_view file);

    static bool fileExists(std::string_view file);
    static std::optional<std::uint64_t> size(std::string_view file);
    static std::optional<std::string> read(std::string_view file);

    /// Makes or replaces a file in one step, with the folders above it.
    static bool create(std::string_view file, std::string_view content);
    /// Adds to the end of a file, which is made if need be. The client being killed can cut the addition
    /// short.
    static bool writeAppend(std::string_view file, std::string_view content);
    /// Puts a file in the place of another in one step.
    static bool rename(std::string_view from, std::string_view to);
    /// True when the file is not there afterwards.
    static bool remove(std::string_view file);

private:
    std::optional<files::TemporaryFolder> temporary_;
    std::filesystem::path folder_;
};

} // namespace jade
