#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Zip archives, held in memory.
namespace jade::Zip {

/// Each file's bytes, by its name.
using Entries = std::map<std::string, std::string, std::less<>>;

/// The most that an archive may unpack to.
inline constexpr std::size_t maxUnpackedSize = std::size_t{256} << 20;

/// The same entries always give the same bytes, so an archive's digest changes only with its content.
/// There must be at least one entry.
std::string pack(const Entries& entries);

/// Nothing when the archive is damaged, or too large.
std::optional<Entries> unpack(std::string_view archive);

} // namespace jade::Zip
