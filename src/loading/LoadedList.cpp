/*
 * Remembers file versions in a map backed by a text file with lines such as `_M['a.zip']=12`.
 * open() mends the end of the file, parses it and keeps its name for add(), which updates the map
 * and appends a line. Lookups read only the map.
 */
#include "loading/LoadedList.h"

#include "engine/io/FileUtils.h"
#include "loading/Manifest.h"

#include <fmt/format.h>

#include <charconv>

namespace jade {

namespace {

constexpr std::string_view header = "-- Jadegate loaded files\n";
constexpr std::string_view opening = "_M['";
constexpr std::string_view closing = "']=";

} // namespace

LoadedList LoadedList::open(std::string file) {
    std::string text = FileUtils::read(file).value_or("");
    if (!text.ends_with('\n')) {
        // A line that was cut short is cut off, or the next one would be joined to it and lost too.
        const auto lastBreak = text.rfind('\n');
        // "x\ny" keeps "x\n". A missing or empty file, or one without any line break, starts anew
        // with just the header.
        text = lastBreak == text.npos ? std::string(header) : text.substr(0, lastBreak + 1);
        FileUtils::create(file, text);
    }
    LoadedList list = parse(text);
    list.file_ = std::move(file);
    return list;
}

LoadedList LoadedList::parse(std::string_view text) {
    LoadedList list;
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        const auto line = text.substr(0, end);
        const auto pathEnd = line.find(closing, opening.size());
        if (!line.starts_with(opening) || pathEnd == line.npos) continue;

        const auto digits = line.substr(pathEnd + closing.size());
        std::int64_t version = 0;
        const auto [last, error] = std::from_chars(digits.begin(), digits.end(), version);
        // The digits must fill the rest of the line: "12" counts, "12x" and an empty rest do not.
        // A later line for the same path overwrites the earlier version.
        if (error == std::errc() && last == digits.end())
            list.versions_[std::string(line.substr(opening.size(), pathEnd - opening.size()))] = version;
    }
    return list;
}

std::optional<std::int64_t> LoadedList::versionOf(std::string_view path) const {
    const auto found = versions_.find(path);
    return found == versions_.end() ? std::nullopt : std::optional(found->second);
}

bool LoadedList::holds(const FileRecord& record) const {
    // An unlisted path gives an empty optional, which equals no version.
    return versionOf(record.path) == record.version;
}

void LoadedList::add(const FileRecord& record) {
    versions_[record.path] = record.version;
    FileUtils::writeAppend(file_, fmt::format("{}{}{}{}\n", opening, record.path, closing, record.version));
}

} // namespace jade
