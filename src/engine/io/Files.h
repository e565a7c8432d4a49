#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Plain file operations for the engine and the tools. The game goes through FileUtils and Resources, which
/// keep to their folders.
namespace jade::files {

/// True for a relative path with "/" between its names that cannot lead out of the folder it is joined to.
bool staysInside(std::string_view path);

/// Gives nothing for whatever is not a readable, regular file.
std::optional<std::string> read(const std::filesystem::path& file);

/// Writes a file, making its folders. Whatever happens, even a loss of power, the file afterwards holds
/// either its old content or all of the new. Only its owner can read it unless `isPrivate` is off.
[[nodiscard]] std::error_code replace(const std::filesystem::path& file, std::string_view content,
                                      bool isPrivate = true);

/// A fresh folder in the system's temporary one, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace jade::files
