#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace jade {

/// One file of an update.
struct FileRecord {
    std::int64_t version = 0;
    std::int64_t size = 0;
    std::string path; ///< Below the data folder, and below the file server's address.
    std::string digest;
    std::string name; ///< The key of the row that holds this record.
    bool isImage = false;

    bool operator==(const FileRecord&) const = default;
};

/// What the manifest knows of one resource. Either half may be absent.
struct ManifestRow {
    std::optional<FileRecord> file;  ///< Comes with the update.
    std::optional<FileRecord> image; ///< Is fetched when it is first needed.

    bool operator==(const ManifestRow&) const = default;
};

/// The version manifest: the list of an update's files, and on phones the index of the resources.
struct Manifest {
    /// Throws a Failure that names the line of a malformed row, or of a path that leaves the data folder.
    static Manifest parse(std::string_view text);
    std::string text() const;

    const ManifestRow* find(std::string_view key) const {
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : &found->second;
    }

    std::map<std::string, ManifestRow, std::less<>> rows;
};

/// Whether a control file may name this path: it stays below its folder, and needs no escape when written.
bool isUpdatePath(std::string_view path);

} // namespace jade
