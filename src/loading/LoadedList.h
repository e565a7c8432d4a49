#pragma once

#include "engine/core/StringMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jade {

struct FileRecord;

/// The version last downloaded of each file. Its file only grows, a line for each download, so an update that
/// is cut short loses nothing.
class LoadedList {
public:
    /// Reads the list from the data folder, creating it when it is missing.
    static LoadedList open(std::string file);
    /// Skips every line that it cannot read, and a last line that was never finished.
    static LoadedList parse(std::string_view text);

    std::optional<std::int64_t> versionOf(std::string_view path) const;
    /// Whether the record's file is listed at the record's version.
    bool holds(const FileRecord& record) const;
    /// Should the line not get written, it still holds for this run; a later one fetches the file again.
    void add(const FileRecord& record);

private:
    std::string file_;
    StringMap<std::int64_t> versions_;
};

} // namespace jade
