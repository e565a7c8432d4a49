#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// The folder of the files that were installed with the program.
std::filesystem::path packageFolder();

/// Where the bytes of resource files come from. Resources asks only for paths that stay inside the root.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// The files that were installed with the program.
    static std::shared_ptr<FileSource> package();

    virtual std::optional<std::string> read(std::string_view file) = 0;
    /// At most the first `bytes` of a file.
    virtual std::optional<std::string> readStart(std::string_view file, std::size_t bytes);
    /// The files at any depth below a folder ("" is the root), in any order and possibly repeated.
    virtual std::vector<std::string> filesBelow(std::string_view folder) = 0;

    static bool isBelow(std::string_view file, std::string_view folder);
};

/// Folders laid over each other: the first that holds a file wins.
class FolderSource : public FileSource {
public:
    explicit FolderSource(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    std::optional<std::string> read(std::string_view file) override;
    std::optional<std::string> readStart(std::string_view file, std::size_t bytes) override;
    std::vector<std::string> filesBelow(std::string_view folder) override;

private:
    std::vector<std::filesystem::path> roots_;
};

/// Files in memory, laid over another source if one is given.
class MemorySource : public FileSource {
public:
    explicit MemorySource(std::shared_ptr<FileSource> beneath = nullptr) : beneath_(std::move(beneath)) {}

    std::optional<std::string> read(std::string_view file) override;
    std::optional<std::string> readStart(std::string_view file, std::size_t bytes) override;
    std::vector<std::string> filesBelow(std::string_view folder) override;

    std::map<std::string, std::string, std::less<>> files;

private:
    std::shared_ptr<FileSource> beneath_;
};

} // namespace jade
